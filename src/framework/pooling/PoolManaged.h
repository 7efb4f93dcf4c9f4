// Marks a template as pooled. On each copy it is the way back into the pool, and tells the copy's other components
// when it comes and goes.
#pragma once

#include "engine/scene/Component.h"

namespace Framework::inline Pooling {

class PrefabPool;

class PoolManaged : public Component {
public:
    static void Describe(Schema<PoolManaged>& schema);

    // Ends all timed work on the copy and parks it. Nothing happens to one that is parked already.
    void Despawn();
    // In scaled seconds.
    void DespawnDelayed(float delay) { CallLater("Despawn", delay); }
    // Brings it back where it was when it was despawned, unless it has been spawned elsewhere by then.
    void Respawn(float delay);
    void InvokeSpawnAction() { OnSpawn(this); }

    // The number of copies that its pool starts with.
    int instanceCount = 1;
    float spawnTime = 0;
    Ref<PrefabPool> prefabPool;
    // Whoever asked for the last spawn.
    Ref<SceneObject> spawner;
    Signal<PoolManaged*> OnInstantiate, OnSpawn, OnDespawn;

private:
    friend class PrefabPool;

    // Parked, or on its way there.
    bool isReturned = false;
};

}  // namespace Framework::inline Pooling
