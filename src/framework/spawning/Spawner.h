// Keeps spawning pooled templates at the poses of its areas, on a random timer, until a limit on the live copies or on
// the copies since the last reset stops it. Without a total limit, every copy that goes is replaced.
#pragma once

#include "framework/pooling/PoolManager.h"
#include "framework/random/UniqueRandomSequence.h"
#include "framework/spawning/SpawnArea.h"

namespace Framework::inline Spawning {

// In a fixed cycle, or from a shuffle bag.
enum class EElementSelectionMode { Sequence, Random };

class Spawner : public OptimizedGameObject {
public:
    static void Describe(Schema<Spawner>& schema);

    virtual void Spawn();
    // Despawns every copy of its templates, whoever spawned it, and starts counting anew.
    void Reset();

    bool SpawningEnabled() const { return _spawningEnabled; }
    void SetSpawningEnabled(bool value) { _spawningEnabled = value; }
    // 0 or less is no limit.
    int MaxActiveCount() const { return _maxActiveCount; }
    int MaxTotalToSpawn() const { return _maxTotalToSpawn; }
    const std::vector<Ref<SpawnArea>>& GetSpawnAreas() const { return spawnAreas; }
    void SetSpawnAreas(std::vector<Ref<SpawnArea>> areas);

    std::vector<Ref<PoolManaged>> poolManagedPrefabs;
    EElementSelectionMode prefabSelectionMode = EElementSelectionMode::Sequence;
    EElementSelectionMode spawnAreaSelectionMode = EElementSelectionMode::Sequence;
    // Scaled seconds after each spawn.
    float minSpawnDelay = 0, maxSpawnDelay = 0;
    // At creation: the live limit becomes the areas' number of poses, and the total limit becomes the live one.
    bool autoSetMaxActiveCount = false, autoSetMaxTotalToSpawn = false;
    bool parentToSpawnAreas = true;

    Signal<PoolManaged*> OnSpawn;
    Signal<> OnMaxSpawned;

protected:
    void OnCreate() override;
    void OnStart() override;
    virtual PoolManaged& GetNextPrefabToSpawn();
    virtual void OnDespawned(PoolManaged* copy);

    int currentPrefabPoolIndex = 0, currentSpawnAreaIndex = 0;
    int spawnedCount = 0;
    std::vector<Ref<PoolManaged>> currentlyActive;

private:
    Routine SpawnLoop();
    bool IsBlocked() const;
    SpawnArea& NextArea();

    bool _spawningEnabled = true;
    int _maxActiveCount = 0, _maxTotalToSpawn = 0;
    std::vector<Ref<SpawnArea>> spawnAreas;
    std::vector<Ref<PrefabPool>> prefabPools;
    UniqueRandomSequence poolRandomIndex, spawnAreaRandomIndex;
    int spawnedOnCurrentAreaCount = 0;
};

}  // namespace Framework::inline Spawning
