/*
 * Takes a copy out of play and can bring it back later. Despawn flags the copy, ends its timed
 * work, tells the listeners and only then has the pool park it, while Respawn leaves the wait to
 * the manager.
 */
#include "framework/pooling/PoolManaged.h"

#include "framework/pooling/PoolManager.h"

namespace Framework::inline Pooling {

const Registered<PoolManaged> registered;

void PoolManaged::Describe(Schema<PoolManaged>& schema) {
    schema.Field("instanceCount", &PoolManaged::instanceCount)
        .Method("Despawn", &PoolManaged::Despawn)
        .Method("DespawnDelayed", &PoolManaged::DespawnDelayed);
}

void PoolManaged::Despawn() {
    // The flag is set before the listeners run, so one that despawns the copy again returns here
    // instead of starting a second round.
    if (std::exchange(isReturned, true)) return;
    Object().Visit(Inactive::Include, [](SceneObject& object) {
        for (Component* component : object.Components()) {
            component->StopAllRoutines();
            component->CancelAllCalls();
        }
    });
    OnDespawn(this);
    if (prefabPool) prefabPool->Despawn(*this);
}

void PoolManaged::Respawn(float delay) {
    PoolManager::ReSpawn(*this, delay);
}

}  // namespace Framework::inline Pooling
