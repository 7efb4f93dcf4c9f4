// The scene's pools, so that play never makes or destroys effects, pickups and projectiles. Whoever will spawn a
// template makes its pool when it is created itself; spawning a template that has none throws.
#pragma once

#include "framework/patterns/MonoSingleton.h"
#include "framework/pooling/PrefabPool.h"

namespace Framework::inline Pooling {

class PoolManager : public MonoSingleton<PoolManager> {
public:
    // Its pools are there before anyone spawns.
    static constexpr int kOrder = -100;

    // A pooled template, by reference or by its object's name.
    struct Prefab {
        Prefab(const PoolManaged& prefab);
        Prefab(const char* name) : Prefab(std::string_view(name)) {}
        Prefab(std::string_view name);

        PrefabPool& pool;
    };

    static void Describe(Schema<PoolManager>& schema);

    // Gives the existing pool if there is one.
    static PrefabPool& CreatePoolForPrefab(PoolManaged& prefab);
    static std::vector<Ref<PrefabPool>> CreatePoolsForPrefabs(std::span<const Ref<PoolManaged>> prefabs);

    static PoolManaged& Spawn(Prefab prefab, SceneObject* spawner = nullptr) { return prefab.pool.Spawn(spawner); }
    // The position and rotation are local to the parent.
    static PoolManaged& SpawnAt(Prefab prefab, Vec3 position, Quat rotation = {}, SceneObject* parent = nullptr,
                                SceneObject* spawner = nullptr) {
        return prefab.pool.SpawnAt(position, rotation, parent, spawner);
    }
    static void ReSpawn(PoolManaged& copy, float delay);

    // These pass over copies that are inactive.
    static void DespawnChildren(SceneObject& parent);
    static void DespawnAllInArray(std::span<const Ref<PoolManaged>> copies);
    static void DespawnList(std::vector<Ref<PoolManaged>>& copies) { DespawnAllInArray(std::exchange(copies, {})); }
    static void DespawnAll();

private:
    static PrefabPool& PoolOf(const PoolManaged& prefab);
    static PoolManaged& PrefabNamed(std::string_view name);

    void OnCreate() override;
    void OnDestroy() override;
    void Clear();
    Routine ReSpawnAfter(Ref<PoolManaged> copy, float delay);

    std::vector<Ref<PoolManaged>> preloadedPrefabs;
    // In the order in which they were made.
    std::vector<std::unique_ptr<PrefabPool>> pools;
    std::unordered_map<const PoolManaged*, PrefabPool*> prefabPoolsDict;
    StringMap<Ref<PoolManaged>> prefabsDict;
};

}  // namespace Framework::inline Pooling
