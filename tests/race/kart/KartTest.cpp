// A kart without models on a flat plain, heading along +z.
#include "app/save/DataManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "framework/events/EventManager.h"
#include "framework/pooling/PoolManager.h"
#include "race/flow/GameManager.h"
#include "race/kart/KartCollisions.h"
#include "race/kart/KartSlowDown.h"
#include "race/pickups/Coin.h"
#include "support/EngineTest.h"

namespace ZurazUdez {
namespace {

constexpr float kTopSpeed = 40;

struct BareKart : BaseKart {};
// Lets the scene text in the fixture name BareKart as a component. The type itself adds nothing to
// BaseKart, so the tests see the base behaviour alone.
const Registered<BareKart> registered;

// EventManager and onLanded both bind a component and one of its methods, so counting calls takes
// a component of its own.
struct Tally : Component {
    void Count() { ++count; }
    int count = 0;
};

class KartTest : public EngineTest {
protected:
    // The track's box is 2 high and centred at y = -1, which puts the road's surface at 0. The
    // half second at the end lets the kart settle before a test measures anything.
    KartTest() {
        Add<GameManager>();
        Build("PoolManager: {preloadedPrefabs: [{template: Coin 1}]}");
        Build("{tag: Track, layer: Track, BoxCollider: {size: [4000, 2, 4000], center: [0, -1, 0]}}");
        kart = &Build("{use: Kart Base, BareKart: {use: Kart Links, acceleration: 1}}").RequireComponent<BaseKart>();
        kart->SetupAsPlayer();
        RunSeconds(0.5f);
    }

    // The kart stands still until GameStarted. Five seconds then bring it to within 0.1 of its top
    // speed, the level that the tests take as their starting point.
    void GetUpToSpeed() {
        EventManager::TriggerEvent(EZurazUdezEvent::GameStarted, Time::Now());
        RunSeconds(5);
    }

    Vec3 Position() const { return kart->Pose().Position(); }

    // Across the kart's way, that far ahead; a wall is turned by `yaw` from square on.
    void LayAhead(float distance, std::string_view fields, float yaw = 0) {
        // The tripled braces make one literal pair around the fields. "Ahead" is along the world's
        // +z from where the kart is now, whatever way it faces.
        Instantiate(MakeTemplate(fmt::format("{{{}}}", fields)), Position() + kForward * distance, Euler(0, yaw, 0));
    }
    // A trigger, so the kart passes through it. At 40 units a second it moves about 0.67 a frame,
    // less than the zone's depth of 1, so no frame can skip it.
    void LayZone(float distance, std::string_view fields) {
        LayAhead(distance, fmt::format("{}, BoxCollider: {{isTrigger: true, size: [50, 2, 1]}}", fields));
    }
    // A yaw of 85 leaves 5 degrees between the wall and the way: laid 60 ahead, it passes about 60
    // * tan 5 = 5.2 to the side of the kart.
    void LayWall(float distance, float yaw) { LayAhead(distance, "tag: Wall, BoxCollider: {size: [900, 20, 0]}", yaw); }

    // Each call adds its own Tally, so counts of different events stay apart. It returns a
    // reference, so a test calls this once, before the events, and reads the running count later.
    const int& CountOf(EZurazUdezEvent event) {
        Tally& tally = Add<Tally>();
        EventManager::StartListening(event, &tally, &Tally::Count);
        return tally.count;
    }

    // The infinities make the first frame set both speeds. The height starts at 0, so a dip below
    // the ride height does not show.
    struct Extremes {
        float slowest = kInfinity, fastest = -kInfinity, highest = 0;
    };
    // Samples after each frame, so a peak between two checks of a test is not missed. Speed is
    // signed: a kart thrown backwards gives a negative slowest.
    Extremes Watch(float seconds) {
        Extremes seen;
        for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) {
            RunFrames(1);
            seen = {std::min(seen.slowest, kart->Speed()), std::max(seen.fastest, kart->Speed()),
                    std::max(seen.highest, Position().y - BaseKart::kRideHeight)};
        }
        return seen;
    }

    Ref<BaseKart> kart;
};

TEST_F(KartTest, StandsOnTheRoadUntilTheStartAndThenReachesItsTopSpeed) {
    EXPECT_LT(Distance(Position(), kUp * BaseKart::kRideHeight), 0.01f);
    GetUpToSpeed();
    EXPECT_LT(Distance(kart->Velocity(), kForward * kTopSpeed), 0.1f);

    // Frames still run at a scale of 0 but take no time, so the velocity has to stay as last
    // measured instead of falling to 0.
    Time::SetScale(0);
    RunFrames(3);
    EXPECT_NEAR(kart->Velocity().z, kTopSpeed, 0.1f) << "a frozen frame measures nothing";
}

TEST_F(KartTest, ADriftHopsSlidesOutwardsAndPaysABoostOnlyWhenHeldForASecondAndReleased) {
    const int& boosts = CountOf(EZurazUdezEvent::PlayerDrift);
    GetUpToSpeed();
    kart->StartDrifting(1);
    // Held for 0.9 s, just short of the second that earns a boost, so the release below pays
    // nothing. Meanwhile the speed peaks at 40 * 1.125 = 45.
    const Extremes drift = Watch(0.9f);
    EXPECT_NEAR(drift.highest, 0.9f, 0.15f);
    EXPECT_NEAR(drift.fastest, kTopSpeed * 1.125f, 0.2f);
    // Sliding outwards: the nose turns 22 degrees to the right while the kart moves to the left.
    EXPECT_LT(kart->Velocity().x, -10);
    EXPECT_NEAR(SignedAngle(kForward, kart->Pose().Forward(), kUp), 22, 0.1f);
    kart->StopDrifing();

    kart->StartDrifting(-1);
    RunSeconds(1.1f);
    // This drift is long enough for a boost, but it is cancelled and not released, so neither the
    // speed nor the count may rise.
    kart->CancelDrift();
    EXPECT_LT(Watch(1).fastest, kTopSpeed * 1.13f);
    EXPECT_EQ(boosts, 0);

    kart->StartDrifting(-1);
    RunSeconds(1.1f);
    kart->StopDrifing();
    // The boost goes to 40 * 1.5 = 60 and has worn off again by the end of the same 1.5 s.
    EXPECT_GT(Watch(1.5f).fastest, kTopSpeed * 1.49f);
    EXPECT_NEAR(kart->Speed(), kTopSpeed, 0.1f);
    EXPECT_EQ(boosts, 1);
}

// Frames of 1/60 s that add up to a second or three exactly, whatever floats make of the sum.
TEST_F(KartTest, ADriftOfExactlyOneSecondPaysItsBoostAndOneOfExactlyThreeCountsAsLong) {
    const int& boosts = CountOf(EZurazUdezEvent::PlayerDrift);
    auto& missions = DataManager::LocalData().missionProgress;
    GetUpToSpeed();
    struct Case {
        int frames, boosts, longDrifts;
    };
    // Both counts run on from case to case. 59 frames pay nothing; 60, 179 and 180 pay one boost
    // each, which makes 1, 2 and 3; only 180 frames make three seconds.
    for (const auto& [frames, boostsAfter, longDriftsAfter] :
         {Case{59, 0, 0}, Case{60, 1, 0}, Case{179, 2, 0}, Case{180, 3, 1}}) {
        SCOPED_TRACE(fmt::format("{} frames", frames));
        // A kart in the air cannot start a drift, so the two seconds at the end of each round must
        // have brought it down from its hop.
        ASSERT_TRUE(kart->IsGrounded());
        kart->StartDrifting(1);
        RunFrames(frames);
        kart->StopDrifing();
        EXPECT_EQ(boosts, boostsAfter);
        EXPECT_EQ(missions["Drift_Race"], boostsAfter);
        EXPECT_EQ(missions["Drift_Seconds"], longDriftsAfter);
        RunSeconds(2);
    }
}

TEST_F(KartTest, OnlyADriftMarksTheRoadAndTheMarksGoWithTheKart) {
    const Ref<SceneObject> marks = FindObject("Skid Marks");
    const auto drawn = [&] {
        // Fires the hook that comes before drawing by hand, so that the bounds are read after
        // whatever is brought up to date there.
        Shared<Graphics>().beforeDrawing();
        return marks->RequireComponent<Renderer>().WorldBounds();
    };
    GetUpToSpeed();
    EXPECT_TRUE(drawn().IsEmpty());
    kart->StartDrifting(1);
    RunSeconds(2);
    EXPECT_GT(drawn().Size().z, 30);
    EXPECT_NEAR(drawn().max.z, Position().z, 3);
    EXPECT_NEAR(drawn().Center().y, 0.1f, 0.05f);

    Destroy(&kart->Object());
    RunFrames(3);
    EXPECT_FALSE(marks);
}

TEST_F(KartTest, ARampThrowsItUpWhereItCannotDriftAndTheLandingBoostsIt) {
    Tally& landings = Add<Tally>();
    kart->Collisions()->onLanded.Add(&landings, &Tally::Count);
    GetUpToSpeed();
    LayZone(3, "name: Short Ramp, tag: Ramp");
    // The ramp, 3 ahead, is reached in under 0.1 s, so by now the kart is in the air, where the
    // drift is refused.
    RunSeconds(0.25f);
    kart->StartDrifting(1);
    EXPECT_FALSE(kart->IsDrifting());

    const Extremes jump = Watch(1.5f);
    EXPECT_NEAR(jump.highest, 5.4f, 0.4f);
    EXPECT_NEAR(jump.fastest, kTopSpeed * 1.5f, 0.2f);
    EXPECT_EQ(landings.count, 1);
}

TEST_F(KartTest, SlowGroundAndBoostsFadeEachOtherOutAndTheLongerBoostHolds) {
    GetUpToSpeed();
    LayZone(3, "tag: Booster");
    // The slow ground comes about half a second after the booster. The peak of 60 shows the boost
    // at work, the low below 24 that the slow ground then wins.
    LayZone(30, "tag: SlowDowner");
    const Extremes both = Watch(3);
    EXPECT_NEAR(both.fastest, kTopSpeed * 1.5f, 0.2f);
    EXPECT_LT(both.slowest, kTopSpeed * 0.6f);

    kart->SpeedBoost()->Apply(3, 0.25f, 1, 1, 0.5f);
    // This second boost comes while the longer one runs and must neither raise nor shorten it: the
    // kart keeps to 40 * 1.25 = 50 for the next three seconds.
    kart->SpeedBoost()->Apply();
    EXPECT_NEAR(Watch(3).fastest, kTopSpeed * 1.25f, 0.2f);
    EXPECT_NEAR(kart->Speed(), kTopSpeed * 1.25f, 0.2f);
}

TEST_F(KartTest, EachStripThatItCrossesCountsOnceForTheRecordAndTheMissions) {
    const int& strips = CountOf(EZurazUdezEvent::PlayerActivateSpeedStrip);
    GetUpToSpeed();
    // No frame runs between these calls, so all distances count from the same place. Four seconds
    // at 40 or more cover at least 160, past the last strip at 140.
    for (const float distance : {10, 70, 140}) LayZone(distance, "tag: Booster");
    RunSeconds(4);
    EXPECT_EQ(strips, 3);
    EXPECT_EQ(DataManager::LocalData().missionProgress.GetOr("SpeedBooster_Race"), 3);
    EXPECT_EQ(DataManager::LocalData().missionProgress.GetOr("SpeedBooster"), 3);
}

TEST_F(KartTest, AWallMetHeadOnKnocksItBack) {
    GetUpToSpeed();
    LayWall(10, 20);
    EXPECT_LT(Watch(0.6f).slowest, -kTopSpeed * 0.9f);
}

TEST_F(KartTest, AWallMetAtAGlanceCostsItsDriftButLittleSpeed) {
    GetUpToSpeed();
    LayWall(60, 85);
    kart->StartDrifting(-1);
    EXPECT_GT(Watch(3).slowest, kTopSpeed * 0.9f);
    EXPECT_FALSE(kart->IsDrifting());
}

TEST_F(KartTest, AWallMetAtASlantSlowsItWhileItScrapesAlong) {
    GetUpToSpeed();
    LayWall(10, 45);
    const Extremes scrape = Watch(4);
    EXPECT_GT(scrape.slowest, kTopSpeed * 0.3f);
    EXPECT_LT(kart->Speed(), kTopSpeed * 0.9f);
    // Heading off to the side frees the kart from the wall, and its full speed has to come back.
    kart->SetDirection(-kRight);
    RunSeconds(4);
    EXPECT_NEAR(kart->Speed(), kTopSpeed, 0.5f);
}

TEST_F(KartTest, AWallNeverHoldsAKartThatIsKnockedBackIntoIt) {
    GetUpToSpeed();
    // Two units behind the kart, so the knock back drives it straight into the wall.
    LayWall(-2, 0);
    kart->KnockBack();
    RunSeconds(4);
    EXPECT_GT(kart->Velocity().z, kTopSpeed * 0.9f);
}

TEST_F(KartTest, AHitSpinsItForASecondAndOnlyObstaclesRespectInvulnerability) {
    const int& itemHits = CountOf(EZurazUdezEvent::PlayerHit);
    GetUpToSpeed();
    LayZone(3, "tag: HitObj");
    EXPECT_LT(Watch(0.9f).slowest, 1);
    // The obstacle's spin is still running, so this hit is ignored. The count of 0 also shows that
    // the obstacle itself raised no PlayerHit.
    kart->GetHitBy(nullptr, "");
    EXPECT_EQ(itemHits, 0) << "it is spinning already";

    // About 1.2 s after the hit the spin is over but the invulnerability is not: an obstacle does
    // nothing now, while an item still hits.
    RunSeconds(0.4f);
    kart->GetHitByObj();
    EXPECT_FALSE(kart->IsHit());
    kart->GetHitBy(nullptr, "");
    EXPECT_TRUE(kart->IsHit());
    EXPECT_EQ(itemHits, 1);

    RunSeconds(2);
    EXPECT_FALSE(kart->IsInvulnerable());
    EXPECT_FALSE(kart->hitTrailsRotationRoot->Object().IsActive());
    EXPECT_LT(Angle(kart->modelTransform->Forward(), kart->Forward()), 0.1f);
}

}  // namespace
}  // namespace ZurazUdez
