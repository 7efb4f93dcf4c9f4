/*
 * Moves the copies of one template between the spawned and the parked list. A spawn takes the
 * front of the parked list, places the copy and passes it through Release, which activates it and
 * tells its listeners. Despawn deactivates it and puts it at the back. A live copy is meant to be
 * in just one of the lists, which is why the order of steps in Release and the tests in Despawn
 * matter.
 */
#include "framework/pooling/PrefabPool.h"

namespace Framework::inline Pooling {

void PrefabPool::AllocateInstances(int count) {
    for (int i = 0; i < count; ++i) {
        PoolManaged& copy = Instantiate(*_prefab);
        copy.Object().SetName(fmt::format("{0} ({1})", _prefab->Object().Name(), i));
        copy.prefabPool = this;
        copy.OnInstantiate(&copy);
        // Parked by the pool directly, so a new copy's OnDespawn listeners hear nothing; this also
        // sets isReturned, which Release clears at the first spawn.
        Despawn(copy);
    }
    // So that moving copies between the lists never allocates.
    spawned.reserve(AllocatedInstanceCount());
    despawned.reserve(AllocatedInstanceCount());
}

PoolManaged& PrefabPool::TakeParked() {
    // Copies that were destroyed while parked leave null entries, which must go before the front
    // one is dereferenced.
    std::erase(despawned, nullptr);
    if (despawned.empty()) {
        AllocateInstances(1);
        Log::Warning("No more instances available for: {}, will allocate a new one, but better tweak the pool size.",
                     _prefab->Object().Name());
    }
    PoolManaged& copy = *despawned.front();
    despawned.erase(despawned.begin());
    return copy;
}

PoolManaged& PrefabPool::Release(PoolManaged& copy, SceneObject* spawner) {
    // Flag and list are brought up to date before the listeners run. If one despawned the copy
    // while the flag was still set, PoolManaged::Despawn would ignore it; if the copy were listed
    // only afterwards, it would end up in both lists.
    copy.isReturned = false;
    copy.spawnTime = Time::Now();
    copy.spawner = spawner;
    spawned.push_back(&copy);
    copy.Object().SetActive(true);
    copy.InvokeSpawnAction();
    return copy;
}

PoolManaged& PrefabPool::Spawn(SceneObject* spawner) {
    PoolManaged& copy = TakeParked();
    copy.Object().SetParent(nullptr, Keep::LocalPose);
    return Release(copy, spawner);
}

PoolManaged& PrefabPool::SpawnAt(Vec3 position, Quat rotation, SceneObject* parent, SceneObject* spawner) {
    PoolManaged& copy = TakeParked();
    copy.Object().SetParent(parent, Keep::LocalPose);
    // The scale comes from the template, so that one left over from an earlier use does not carry
    // over.
    copy.Pose().SetLocal(position, rotation, _prefab->Pose().LocalScale());
    return Release(copy, spawner);
}

void PrefabPool::ReSpawn(PoolManaged& copy) {
    // A copy that is no longer parked has been spawned in the meantime, so nothing is erased and
    // it is left alone.
    if (std::erase(despawned, &copy) > 0) Release(copy, copy.spawner);
}

void PrefabPool::Despawn(PoolManaged& copy) {
    // Nothing is parked once the parking object is gone, and a copy that is parked already must
    // not be listed twice, or two spawns would hand out the same one.
    if (!parking || std::ranges::count(despawned, &copy, &Ref<PoolManaged>::Get)) return;
    copy.isReturned = true;
    copy.Object().SetActive(false);
    copy.Object().SetParent(parking);
    std::erase_if(spawned, [&](const PoolManaged* other) { return !other || other == &copy; });
    despawned.push_back(&copy);
}

void PrefabPool::DespawnAll() {
    // Over a copy of the list: a listener may spawn again.
    for (const Ref<PoolManaged>& copy : std::vector(spawned)) {
        if (copy) copy->Despawn();
    }
    std::erase(spawned, nullptr);
}

void PrefabPool::Clear() {
    // The list is emptied before anything is destroyed, so hooks that despawn copies meanwhile do
    // not change the list being walked.
    for (const Ref<PoolManaged>& copy : std::exchange(spawned, {})) {
        if (copy) DestroyNow(&copy->Object());
    }
    despawned.clear();
}

void PrefabPool::SendMessageToAllActive(std::string_view message, const Argument& datum) {
    // Walks a copy of the list, since a handler of the message may spawn or despawn.
    for (const Ref<PoolManaged>& copy : std::vector(spawned)) {
        if (copy) copy->Object().SendMessage(message, datum);
    }
}

void PrefabPool::InvokeOnAllActive(std::string_view functionName, float delay) {
    // The call is made on the PoolManaged component, and a despawn before the delay is over
    // cancels it.
    for (const Ref<PoolManaged>& copy : spawned) {
        if (copy) copy->CallLater(functionName, delay);
    }
}

}  // namespace Framework::inline Pooling
