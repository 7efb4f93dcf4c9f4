/*
 * Compares splines and a loft with shapes whose answers are known in closed form. An uneven circle
 * shows that positions and nearest points follow length along the curve and not the spacing of
 * knots. A U and a straight line cover ties and open ends, and a walker on a built loft covers the
 * section's scale, lift and twist together.
 */
#include "engine/spline/LoftWalker.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

constexpr float kRadius = 50;

// Alpha is the share of a full turn about the up axis, starting from forward.
Vec3 OnCircle(float alpha, float radius = kRadius) {
    return AngleAxis(360 * alpha, kUp) * kForward * radius;
}

// Its knots crowd towards the start, so that an even pace is not the knots' own.
SplineCurve UnevenCircle() {
    std::vector<SplineCurve::Knot> knots;
    for (int i = 0; i < 40; ++i) knots.push_back({OnCircle(i / 40.f - 0.07f * std::sin(2 * kPi * i / 40))});
    return {knots, true};
}

TEST(SplineCurve, IsWalkedAtAnEvenPaceRoundItsLoop) {
    const SplineCurve circle = UnevenCircle();
    EXPECT_NEAR(circle.Length(), 2 * kPi * kRadius, 0.1f);
    // The last two lie outside 0 to 1 and must wrap, since the curve is closed.
    for (const float alpha : {0.f, 0.25f, 0.6f, 1.f, 1.25f, -0.1f}) {
        EXPECT_LT(Distance(circle.At(alpha).position, OnCircle(alpha)), 0.05f) << alpha;
    }
    // Knot 10 of 40 lies at 0.25 - 0.07 = 0.18 of the turn, about 22 units from the even quarter.
    // This proves that the two paces really differ on this curve.
    EXPECT_GT(Distance(circle.At(0.25f, SplineCurve::Pace::ByKnot).position, OnCircle(0.25f)), 10);
}

// The wrong-way alert counts every frame in which the alpha falls.
TEST(SplineCurve, TheNearestAlphaRisesWithEverySmallStepBesideIt) {
    const SplineCurve circle = UnevenCircle();
    for (const float radius : {kRadius - 20, kRadius + 20}) {
        float last = 0;
        // Stops short of both ends, where the loop's seam would make alpha jump between 1 and 0.
        for (float alpha = 0.001f; alpha < 0.9995f; alpha += 0.001f) {
            const float found = circle.NearestAlpha(OnCircle(alpha, radius) + kUp, 5);
            ASSERT_NEAR(found, alpha, 0.002f);
            // The exchange hands back the previous result while storing this one, so the rise must
            // be strict at each step.
            ASSERT_GT(found, std::exchange(last, found));
        }
    }
}

// The search starts from the nearest knot, and of two as near it takes the first, wherever they lie.
TEST(SplineCurve, TheNearestAlphaStartsFromTheFirstOfTheNearestKnots) {
    const SplineCurve u({{{-10, 0, 0}}, {{-10, 0, 20}}, {{0, 0, 30}}, {{10, 0, 20}}, {{10, 0, 0}}}, false);
    // Both tips of the U are 10 away from the origin, so the first wins. A shift of 0.01 in x is
    // enough to hand it to the last.
    EXPECT_LT(u.NearestAlpha({0, 0, 0}, 5), 0.1f);
    EXPECT_GT(u.NearestAlpha({0.01f, 0, 0}, 5), 0.9f);
    EXPECT_NEAR(u.NearestAlpha({0, 0, 31}, 5), 0.5f, 0.01f);
}

TEST(SplineCurve, AnOpenOneEndsAtItsEnds) {
    const SplineCurve line({{{0, 0, 0}}, {{0, 0, 10}}}, false);
    EXPECT_EQ(line.At(1.5f).position, Vec3(0, 0, 10));
    EXPECT_EQ(line.NearestAlpha({3, 0, -5}, 5), 0);
    EXPECT_EQ(line.NearestAlpha({3, 0, 25}, 5), 1);
}

using LoftTest = EngineTest;

TEST_F(LoftTest, AWalkerStandsOnTheScaledLiftedAndTwistedSection) {
    const SceneObject& root = Build(R"(
        position: [100, 0, 0]
        PathShape: {splines: [{points: [[0, 0, 0], [0, 0, 100]], twists: [30, 30]}]}
        Loft:
          layers: [{path: ., section: [[-5, 0], [5, 0]], crossScale: [[0, 1], [1, 3]], verticalOffset: 2, useVerticalOffset: true}]
        children: [{name: Walker, LoftWalker: {surfaceLoft: .., alpha: 0.5, crossAlpha: 1}}])");
    // Half-way along, the cross scale is 2, so the edge at 5 moves out to 10. Twisted by 30
    // degrees, that is 8.66 across and 5 up. The offset of 2 is added straight up, untwisted, and
    // the root adds 100.
    const Transform& walker = root.FindChild("Walker")->Pose();
    EXPECT_LT(Distance(walker.Position(), Vec3(100 + 8.66f, 2 + 5, 50)), 0.01f);
    EXPECT_LT(Distance(walker.Up(), Vec3(-0.5f, 0.866f, 0)), 0.01f);
}

}  // namespace
