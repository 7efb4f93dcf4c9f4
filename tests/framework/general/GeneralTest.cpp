/*
 * Exercises small helpers for smoothing, angles, random sequences and point sampling, along with
 * the billboard and health components. The helpers are called directly and need no frames, whereas
 * the two components are built in a scene and stepped.
 */
#include "engine/render/Camera.h"
#include "framework/gameplay/Health.h"
#include "framework/general/ObjectTreeExtensions.h"
#include "framework/general/SDInterpolator.h"
#include "framework/general/VectorExtensions.h"
#include "framework/random/PoissonDiscSampler.h"
#include "framework/random/UniqueRandomSequence.h"
#include "support/EngineTest.h"

namespace Framework {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Kit = EngineTest;

TEST_F(Kit, FollowersStepOnEveryReadAndAnglesTakeTheShortWay) {
    FloatSDInterpolator follower(0.25f);
    follower.targetValue = 1;
    // Reading is what advances the follower, so these discarded reads are 14 steps although no
    // frame runs between them.
    for (int read = 0; read < 14; ++read) follower.Value();
    EXPECT_NEAR(follower.Value(), 0.59f, 0.01f);

    AngleSDInterpolator angle(0.25f);
    angle.ResetAndTarget(350, 10);
    // From 350 to 10 the short way is 20 degrees up through 360, so the first step must rise and
    // not fall.
    EXPECT_GT(angle.Value(), 350);
}

TEST_F(Kit, BearingsRunFromUpTowardsRight) {
    // Up is 0 and right is 90, which puts left at 270.
    EXPECT_FLOAT_EQ(VectorTools::GetAngle({0, 0}, {-1, 0}), 270);
    EXPECT_LT(Distance(VectorTools::SphericalOffset({2, 1, 90}), Vec3(-2, 1, 0)), 1e-5f);
}

TEST_F(Kit, AShuffleBagHandsOutEachValueOncePerPass) {
    UniqueRandomSequence bag(3), single(1);
    for (int pass = 0; pass < 20; ++pass) {
        // Order within a pass is free, but a value may not return until the other two have been
        // drawn.
        EXPECT_THAT((std::array{bag.NextValue(), bag.NextValue(), bag.NextValue()}), UnorderedElementsAre(0, 1, 2));
        EXPECT_EQ(single.NextValue(), 0);
    }
}

TEST_F(Kit, SamplesFillTheirAreaAndKeepTheirDistance) {
    const auto points = PoissonDiscSampler(10, 10, 1).Samples();
    // A loose lower bound: it catches a sampler that gives up early without fixing the exact
    // count.
    EXPECT_GT(points.size(), 50u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_TRUE((Rect{{}, {10, 10}}.Contains(points[i])));
        // Slightly under the distance of 1 to allow for float rounding; ASSERT stops at the first
        // pair that is too close.
        for (size_t j = 0; j < i; ++j) ASSERT_GE(Distance(points[i], points[j]), 0.9999f);
    }
    EXPECT_TRUE(PoissonDiscSampler(0, 10, 1).Samples().empty());
}

TEST_F(Kit, ABillboardWaitsForACameraThenFacesIt) {
    SceneObject& board = Build("Billboard: {yRotationOffset: 10}");
    board.Pose().SetEulerAngles({0, 30, 0});
    RunFrames(2);
    // With no camera to face, the authored yaw stays and the offset is not applied.
    EXPECT_NEAR(board.Pose().EulerAngles().y, 30, 1e-3f);

    SceneObject::Create("Eye").AddComponent<Camera>().Pose().SetPosition({10, 0, 0});
    RunFrames(1);
    // The camera lies along +x, a yaw of 90, to which the offset of 10 is added.
    EXPECT_NEAR(board.Pose().EulerAngles().y, 100, 1e-3f);
}

TEST_F(Kit, HealthDiesOnceIgnoresDamageWhileImmuneAndCanBeRevived) {
    auto& health = Build("Health: {maxHealth: 100}").RequireComponent<Health>();
    // Runs before the listeners are added, so a report made at start-up would not end up in the
    // list.
    RunFrames(1);
    std::vector<float> reports;
    int deaths = 0;
    health.OnNormalizedValueChange.Add(&health, [&](float value) { reports.push_back(value); });
    health.OnDeath.Add(&health, [&] { ++deaths; });

    health.StartImmunity(1);
    health.ApplyDamage(10);
    RunSeconds(1);
    // The hit of 10 fell within the immunity and left no report. Now 30 gives 0.7, 150 is clamped
    // to 0 and kills, and 5 on the dead is ignored; recovering 500 is clamped to 1.
    for (const float amount : {30, 150, 5}) health.ApplyDamage(amount);
    health.Recover(500);
    EXPECT_THAT(reports, ElementsAre(0.7f, 0, 1));
    EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace Framework
