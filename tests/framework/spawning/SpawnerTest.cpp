/*
 * Runs a spawner over a small grid and records where and when copies appear. The tests share one
 * setup and vary the limits and delays passed to it as YAML text. Frames drive the spawning, and
 * despawning a copy frees room under the live limit but not under the total.
 */
#include "framework/spawning/Spawner.h"

#include "support/EngineTest.h"

namespace Framework {
namespace {

using testing::ElementsAre;

class Spawners : public EngineTest {
protected:
    Spawner& Make(std::string_view fields) {
        // Made before the spawner, whose YAML refers to it by name. 20 instances are more than any
        // test here takes.
        MakeTemplate("PoolManaged: {instanceCount: 20}", "Seed");
        const std::string yaml = fmt::format(
            "GridSpawnArea: {{columns: 3, size: 4}}\nSpawner: {{poolManagedPrefabs: [{{template: Seed}}], spawnAreas: "
            "[.], {}}}",
            fields);
        auto& spawner = Build(yaml).RequireComponent<Spawner>();
        // Added before any frame has run, so the first spawns are recorded as well.
        spawner.OnSpawn.Add(&spawner,
                            [this](PoolManaged* copy) { places.push_back(copy->Pose().Position().x), last = copy; });
        return spawner;
    }

    std::vector<float> places;
    Ref<PoolManaged> last;
};

TEST_F(Spawners, FillAGridOnceUntilTheyAreReset) {
    Spawner& spawner = Make("autoSetMaxActiveCount: true, autoSetMaxTotalToSpawn: true");
    RunFrames(1);
    // Frees a place, but the total of 3 is already used up, so five more frames bring no
    // replacement until Reset.
    last->Despawn();
    RunFrames(5);
    EXPECT_THAT(places, ElementsAre(-2, 0, 2));
    spawner.Reset();
    RunFrames(1);
    EXPECT_EQ(places.size(), 6u);
}

TEST_F(Spawners, ReplaceWhatGoesUpToTheLiveLimit) {
    Make("maxActiveCount: 2, minSpawnDelay: 2, maxSpawnDelay: 2");
    RunSeconds(1.9f);
    // The first copy comes without waiting and the second is due at 2 s.
    EXPECT_EQ(places.size(), 1u);
    RunSeconds(5);
    EXPECT_EQ(places.size(), 2u);
    last->Despawn();
    // The 2 s delay ran out while the limit was blocking, so the replacement comes on the next
    // frame.
    RunFrames(1);
    EXPECT_EQ(places.size(), 3u);
}

TEST_F(Spawners, WithNoLimitAndNoWaitSpawnOnceAFrame) {
    Make("");
    RunFrames(10);
    EXPECT_EQ(places.size(), 10u);
}

TEST_F(Spawners, WithNothingToSpawnSayOnceAndIdle) {
    Build("Spawner: {}");
    RunFrames(10);
    EXPECT_EQ(std::ranges::count_if(logLines,
                                    [](const std::string& line) { return line.ends_with("has nothing to spawn."); }),
              1);
}

}  // namespace
}  // namespace Framework
