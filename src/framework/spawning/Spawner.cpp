/*
 * Spawns pooled copies in a loop, at poses taken from its spawn areas. OnCreate makes the pools
 * and settles areas and limits, then OnStart begins SpawnLoop, which waits while IsBlocked holds,
 * spawns one copy and pauses for a random delay. Spawn adds the copy to currentlyActive and
 * OnDespawned takes it out again, which is what frees a slot under the active limit.
 */
#include "framework/spawning/Spawner.h"

#include "engine/math/Random.h"
#include "framework/spawning/SpawnAreas.h"

namespace Framework::inline Spawning {

const Registered<Spawner> registered;

void Spawner::Describe(Schema<Spawner>& schema) {
    schema.Field("poolManagedPrefabs", &Spawner::poolManagedPrefabs)
        .Field("prefabSelectionMode", &Spawner::prefabSelectionMode)
        .Field("minSpawnDelay", &Spawner::minSpawnDelay)
        .Field("maxSpawnDelay", &Spawner::maxSpawnDelay)
        .Field("spawningEnabled", &Spawner::_spawningEnabled)
        .Field("autoSetMaxActiveCount", &Spawner::autoSetMaxActiveCount)
        .Field("maxActiveCount", &Spawner::_maxActiveCount)
        .Field("autoSetMaxTotalToSpawn", &Spawner::autoSetMaxTotalToSpawn)
        .Field("maxTotalToSpawn", &Spawner::_maxTotalToSpawn)
        .Field("spawnAreas", &Spawner::spawnAreas)
        .Field("spawnAreaSelectionMode", &Spawner::spawnAreaSelectionMode)
        .Field("parentToSpawnAreas", &Spawner::parentToSpawnAreas);
}

void Spawner::OnCreate() {
    prefabPools = PoolManager::CreatePoolsForPrefabs(poolManagedPrefabs);
    poolRandomIndex = UniqueRandomSequence(static_cast<int>(poolManagedPrefabs.size()));
    // With no areas given, the spawner's own object serves as a single point.
    if (spawnAreas.empty()) spawnAreas.push_back(&Object().AddComponent<PointSpawnArea>());
    // Goes through the setter even for its own list, so that the shuffle bag and the counters
    // match the number of areas.
    SetSpawnAreas(spawnAreas);
    // A grid of 6 places and a point give a limit of 7. Boxes and rings add 0, and a sum of 0
    // means no limit. The total below copies this value, so it has to be set afterwards.
    if (autoSetMaxActiveCount) {
        _maxActiveCount = 0;
        for (const Ref<SpawnArea>& area : spawnAreas) _maxActiveCount += area->PoseCount();
    }
    if (autoSetMaxTotalToSpawn) _maxTotalToSpawn = _maxActiveCount;
}

void Spawner::OnStart() {
    if (poolManagedPrefabs.empty()) return Log::Warning("The spawner {} has nothing to spawn.", Object().Path());
    StartRoutine(SpawnLoop());
}

void Spawner::SetSpawnAreas(std::vector<Ref<SpawnArea>> areas) {
    spawnAreas = std::move(areas);
    spawnAreaRandomIndex = UniqueRandomSequence(static_cast<int>(spawnAreas.size()));
    currentSpawnAreaIndex = spawnedOnCurrentAreaCount = 0;
}

Routine Spawner::SpawnLoop() {
    while (true) {
        co_await Until([this] { return !IsBlocked(); });
        Spawn();
        const float wait = Random().Float(minSpawnDelay, maxSpawnDelay);
        const bool isUnlimited = _maxActiveCount <= 0 && _maxTotalToSpawn <= 0;
        // Without a delay, a limited spawner sends out its copies in one go until IsBlocked stops
        // it. Without limits neither count would ever stop the loop, so it waits even for 0
        // seconds.
        if (wait > 0 || isUnlimited) co_await Seconds(wait);
    }
}

bool Spawner::IsBlocked() const {
    // A limit of 0 or less counts as none. Once the total is reached the loop keeps waiting rather
    // than ending, so Reset or a higher total sets it going again.
    return !_spawningEnabled || (_maxTotalToSpawn > 0 && spawnedCount >= _maxTotalToSpawn) ||
           (_maxActiveCount > 0 && std::ssize(currentlyActive) >= _maxActiveCount);
}

void Spawner::Spawn() {
    SpawnArea& area = NextArea();
    // The pose is local exactly when the copy gets the area as its parent, because SpawnAt reads
    // it relative to the parent; without one, local and world are the same.
    const SpawnPose pose = area.GetNextSpawnPose(parentToSpawnAreas);
    PoolManaged& copy = PoolManager::SpawnAt(GetNextPrefabToSpawn(), pose.position, pose.rotation,
                                             parentToSpawnAreas ? &area.Object() : nullptr, &Object());
    currentlyActive.push_back(&copy);
    ++spawnedCount;
    ++spawnedOnCurrentAreaCount;
    // Listens before announcing the spawn, so that a listener of OnSpawn may despawn the copy at
    // once and still have it taken off the active list.
    copy.OnDespawn.Add(this, &Spawner::OnDespawned);
    OnSpawn(&copy);
    if (spawnedCount == _maxTotalToSpawn) OnMaxSpawned();
}

SpawnArea& Spawner::NextArea() {
    // In random mode the area changes with each spawn. Otherwise an area with fixed places is used
    // until each has had its turn: a grid of 4 followed by a point gives four copies, then one,
    // then the grid again.
    if (spawnAreaSelectionMode == EElementSelectionMode::Random) {
        currentSpawnAreaIndex = spawnAreaRandomIndex.NextValue();
    } else if (spawnedOnCurrentAreaCount == spawnAreas.at(currentSpawnAreaIndex)->PoseCount()) {
        spawnedOnCurrentAreaCount = 0;
        currentSpawnAreaIndex = Wrap(currentSpawnAreaIndex + 1, static_cast<int>(spawnAreas.size()));
    }
    return *spawnAreas[currentSpawnAreaIndex];
}

PoolManaged& Spawner::GetNextPrefabToSpawn() {
    if (poolManagedPrefabs.empty()) throw std::logic_error("the spawner has nothing to spawn");
    // In sequence the index moves on before it is used, so between spawns it names the template
    // that was spawned last.
    currentPrefabPoolIndex = prefabSelectionMode == EElementSelectionMode::Random
                                 ? poolRandomIndex.NextValue()
                                 : Wrap(currentPrefabPoolIndex + 1, static_cast<int>(poolManagedPrefabs.size()));
    return *poolManagedPrefabs[currentPrefabPoolIndex];
}

void Spawner::OnDespawned(PoolManaged* copy) {
    std::erase(currentlyActive, copy);
    // Copies are reused, so a listener left behind would be joined by another at the copy's next
    // spawn here, or would report a despawn that belongs to another spawner.
    copy->OnDespawn.Remove(this, &Spawner::OnDespawned);
}

void Spawner::Reset() {
    // Pools are shared by template, so this also despawns copies that others have spawned from the
    // same templates.
    for (const Ref<PrefabPool>& pool : prefabPools) pool->DespawnAll();
    for (const Ref<SpawnArea>& area : spawnAreas) area->Reset();
    currentlyActive.clear();
    // Reopens the total limit, while the turn among areas and templates goes on where it stood.
    spawnedCount = 0;
}

}  // namespace Framework::inline Spawning
