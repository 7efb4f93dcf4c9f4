/*
 * Spawns, parks and respawns copies from a pool that starts with a single instance, so that nearly
 * every step reaches the point where the pool is empty. Copies can be requested by prefab or by
 * name, and both ways lead to the same pool.
 */
#include "framework/pooling/PoolManager.h"
#include "support/EngineTest.h"

namespace Framework {
namespace {

class Pools : public EngineTest {
protected:
    // Declared before pool, whose initializer uses it.
    PoolManaged& prefab =
        MakeTemplate("{scale: 2, PoolManaged: {instanceCount: 1}}", "Spark").RequireComponent<PoolManaged>();
    PrefabPool& pool = PoolManager::CreatePoolForPrefab(prefab);
};

TEST_F(Pools, ReuseParkedCopiesAndGrowWithAWarning) {
    SceneObject& parent = Build("position: [10, 0, 0]");
    PoolManaged& first = PoolManager::SpawnAt("Spark", {1, 0, 0}, {}, &parent);
    // The position is relative to the parent: 10 + 1.
    EXPECT_EQ(first.Pose().Position(), Vec3(11, 0, 0));
    first.Despawn();
    // A second despawn must do nothing. If it parked the copy twice, both spawns below would
    // return the same object instead of growing the pool.
    first.Despawn();
    EXPECT_EQ(&PoolManager::Spawn(prefab), &first);
    EXPECT_EQ(PoolManager::Spawn(prefab).Object().Name(), "Spark (0)");
    EXPECT_EQ(pool.AllocatedInstanceCount(), 2);
    EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr("No more instances available for: Spark")));
    EXPECT_THROW(PoolManager::Spawn("Other"), std::out_of_range);
}

TEST_F(Pools, ACopyComesBackInPlaceUnlessItWasHandedOutMeanwhile) {
    PoolManaged& copy = PoolManager::SpawnAt(prefab, {1, 2, 3});
    // Gone at 0.5 s and back at 1 s, so 0.75 s falls between the two.
    copy.DespawnDelayed(0.5f);
    copy.Respawn(1);
    RunSeconds(0.75f);
    EXPECT_FALSE(copy.Object().IsActive());
    RunSeconds(0.25f);
    EXPECT_TRUE(copy.Object().IsActive());
    EXPECT_EQ(copy.Pose().Position(), Vec3(1, 2, 3));

    copy.DespawnDelayed(0.5f);
    copy.Despawn();
    copy.Respawn(0.25f);
    // Hands out the only copy before its respawn is due. Neither the respawn at 0.25 s nor the
    // earlier despawn at 0.5 s may then touch it, so it is still out after 1 s.
    PoolManager::Spawn(prefab);
    RunSeconds(1);
    EXPECT_EQ(pool.SpawnedCount(), 1);
    EXPECT_EQ(pool.DespawnedCount(), 0);
}

TEST_F(Pools, DespawningAllEndsDespiteDestroyedCopiesAndListenersThatSpawn) {
    DestroyNow(&PoolManager::Spawn(prefab).Object());
    PoolManaged& copy = PoolManager::Spawn(prefab);
    // The spawn happens in the middle of DespawnAll. It yields another copy, which stays out; were
    // this one handed out and despawned again, the listener could keep the loop going forever.
    copy.OnDespawn.Add(&copy, [&] { PoolManager::Spawn(prefab); });
    PoolManager::DespawnAll();
    EXPECT_FALSE(copy.Object().IsActive());
    EXPECT_EQ(pool.SpawnedCount(), 1);
}

}  // namespace
}  // namespace Framework
