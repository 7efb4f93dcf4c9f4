// The ready-made copies of one template. Each is either spawned, or parked inactive under the manager's object;
// the one that has been parked longest is spawned first.
#pragma once

#include "framework/pooling/PoolManaged.h"

namespace Framework::inline Pooling {

class PrefabPool : public Referable {
public:
    PrefabPool(PoolManaged& prefab, SceneObject& parking) : _prefab(&prefab), parking(&parking) {}

    PoolManaged& Prefab() const { return *_prefab; }
    int AllocatedInstanceCount() const { return SpawnedCount() + DespawnedCount(); }
    int SpawnedCount() const { return static_cast<int>(spawned.size()); }
    int DespawnedCount() const { return static_cast<int>(despawned.size()); }

    void AllocateInstances(int count);

    // With none parked, these make one more and warn.
    PoolManaged& Spawn(SceneObject* spawner);
    // The position and rotation are local to the parent.
    PoolManaged& SpawnAt(Vec3 position, Quat rotation, SceneObject* parent, SceneObject* spawner);
    void ReSpawn(PoolManaged& copy);

    // Only parks the copy; PoolManaged::Despawn does the whole job.
    void Despawn(PoolManaged& copy);
    void DespawnAll();
    // Destroys the spawned copies and forgets the parked ones.
    void Clear();

    void SendMessageToAllActive(std::string_view message, const Argument& datum = {});
    void InvokeOnAllActive(std::string_view functionName, float delay);

private:
    PoolManaged& TakeParked();
    PoolManaged& Release(PoolManaged& copy, SceneObject* spawner);

    std::vector<Ref<PoolManaged>> spawned, despawned;
    Ref<PoolManaged> _prefab;
    Ref<SceneObject> parking;
};

}  // namespace Framework::inline Pooling
