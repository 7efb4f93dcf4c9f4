/*
 * Pins down the conventions and edge cases of rotations, smoothing, curves and colours with values
 * that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Rotation.h"
#include "engine/math/SmoothDamp.h"

namespace Engine {
namespace {

TEST(Rotation, FollowsTheLeftHandedConventions) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3f);
    // Angles are read back within one positive turn, so -20 returns as 340.
    EXPECT_LT(Distance(EulerAngles(Euler(-20, 200, 35)), Vec3(340, 200, 35)), 1e-2f);
    EXPECT_LT(Angle(LookRotation(kRight), Euler(0, 90, 0)), 1e-2f);
}

TEST(Rotation, DegenerateDirectionsGiveSoundResults) {
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());
    EXPECT_EQ(FromToRotation(kUp, Vec3(0)), Quat());
    // Looking straight up leaves the up direction no say, and opposite vectors have no single axis
    // between them; both must still give a usable rotation.
    EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
    EXPECT_LT(Distance(FromToRotation(kUp, -kUp) * kUp, -kUp), 1e-5f);
}

TEST(SmoothDamp, ArrivesWithoutOvershooting) {
    // The velocity is carried from call to call. 120 frames are two seconds, eight times the
    // smoothing time.
    float value = 0, velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        value = SmoothDamp(value, 1, velocity, 0.25f, 1 / 60.f);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-3f);
}

TEST(Curve, HoldsItsEndsAndHonoursWeights) {
    Curve arc{{{0, 0, 4, 4}, {0.5f, 1}, {1, 0, -4, -4}}};
    // Halfway to the flat top the ends give 0.5 and the starting slope adds 0.125 * 4 * 0.5 =
    // 0.25.
    EXPECT_NEAR(arc.Evaluate(0.25f), 0.75f, 1e-5f);
    EXPECT_EQ(arc.Evaluate(7), 0);
    arc.keys[1].inWeight = 0.9f;
    EXPECT_GT(arc.Evaluate(0.25f), 0.85f);
}

TEST(Color, SurvivesHexAndHsv) {
    const Color color = *Color::FromHex("#19B8B0");
    EXPECT_EQ(Color::FromHsv(color.ToHsv()).ToBytes(), color.ToBytes());
    EXPECT_FALSE(Color::FromHex("#19B8BG"));
}

}  // namespace
}  // namespace Engine
