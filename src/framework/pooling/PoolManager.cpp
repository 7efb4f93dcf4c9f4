/*
 * Keeps one pool for each template and finds it by the template's address or by its object's name.
 * A Prefab argument does that lookup while it is built, so a spawn by name goes from name to
 * template to pool and throws if either step finds nothing. CreatePoolForPrefab must therefore
 * have run for a template before its first spawn.
 */
#include "framework/pooling/PoolManager.h"

namespace Framework::inline Pooling {

const Registered<PoolManager> registered;

PoolManager::Prefab::Prefab(const PoolManaged& prefab) : pool(PoolOf(prefab)) {}

PoolManager::Prefab::Prefab(std::string_view name) : pool(PoolOf(PrefabNamed(name))) {}

PrefabPool& PoolManager::PoolOf(const PoolManaged& prefab) {
    const auto& known = Instance()->prefabPoolsDict;
    const auto found = known.find(&prefab);
    if (found == known.end()) throw std::out_of_range("there is no pool for " + prefab.Object().Name());
    return *found->second;
}

PoolManaged& PoolManager::PrefabNamed(std::string_view name) {
    const auto& known = Instance()->prefabsDict;
    const auto found = known.find(name);
    if (found == known.end()) throw std::out_of_range(fmt::format("there is no pool for {}", name));
    return *found->second;
}

void PoolManager::Describe(Schema<PoolManager>& schema) {
    schema.Field("preloadedPrefabs", &PoolManager::preloadedPrefabs);
}

void PoolManager::OnCreate() {
    MonoSingleton::OnCreate();
    CreatePoolsForPrefabs(preloadedPrefabs);
}

void PoolManager::OnDestroy() {
    Clear();
    MonoSingleton::OnDestroy();
}

void PoolManager::Clear() {
    // Walked by index, because destroying copies runs their hooks, and one that makes a pool would
    // invalidate iterators into the list.
    for (size_t i = 0; i < pools.size(); ++i) pools[i]->Clear();
    prefabPoolsDict.clear();
    prefabsDict.clear();
}

PrefabPool& PoolManager::CreatePoolForPrefab(PoolManaged& prefab) {
    PoolManager& manager = *Instance();
    // For an unknown template the lookup itself inserts a null entry, which is filled below before
    // any copy is made.
    PrefabPool*& entry = manager.prefabPoolsDict[&prefab];
    if (entry) return *entry;

    // It is known before its copies are made, for their creation hooks may ask for it.
    PrefabPool& pool = *manager.pools.emplace_back(std::make_unique<PrefabPool>(prefab, manager.Object()));
    entry = &pool;
    const bool isNameFree = manager.prefabsDict.emplace(prefab.Object().Name(), &prefab).second;
    pool.AllocateInstances(prefab.instanceCount);
    // By now the pool is registered and filled, so the template can still be spawned by reference,
    // while the name keeps leading to the first template that took it.
    if (!isNameFree) throw std::invalid_argument("two pooled templates are named " + prefab.Object().Name());
    return pool;
}

std::vector<Ref<PrefabPool>> PoolManager::CreatePoolsForPrefabs(std::span<const Ref<PoolManaged>> prefabs) {
    std::vector<Ref<PrefabPool>> made;
    for (const Ref<PoolManaged>& prefab : prefabs) made.push_back(&CreatePoolForPrefab(*prefab));
    return made;
}

void PoolManager::ReSpawn(PoolManaged& copy, float delay) {
    // The manager runs the wait, since PoolManaged::Despawn stops the routines on the copy itself.
    // Without a manager the request is dropped.
    if (PoolManager* manager = Existing()) manager->StartRoutine(manager->ReSpawnAfter(&copy, delay));
}

Routine PoolManager::ReSpawnAfter(Ref<PoolManaged> copy, float delay) {
    co_await Seconds(delay);
    // The copy may have been destroyed during the wait, so the Ref is tested again.
    if (copy && copy->prefabPool) copy->prefabPool->ReSpawn(*copy);
}

void PoolManager::DespawnChildren(SceneObject& parent) {
    const auto copies = parent.GetComponentsInChildren<PoolManaged>();
    DespawnAllInArray(std::vector<Ref<PoolManaged>>(copies.begin(), copies.end()));
}

void PoolManager::DespawnAllInArray(std::span<const Ref<PoolManaged>> copies) {
    for (const Ref<PoolManaged>& copy : copies) {
        if (copy && copy->Object().IsActiveSelf()) copy->Despawn();
    }
}

void PoolManager::DespawnAll() {
    const PoolManager* manager = Existing();
    // The size is read anew in each round, so a pool that a despawn listener adds is covered too.
    for (size_t i = 0; manager && i < manager->pools.size(); ++i) manager->pools[i]->DespawnAll();
}

}  // namespace Framework::inline Pooling
