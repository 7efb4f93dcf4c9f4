/*
 * Checks the distance and sweep queries between convex solids against answers known from geometry.
 * Separate gives a gap, negative when the solids overlap, with a normal and a point; Sweep gives
 * the distance to the first touch, or nothing.
 */
#include "engine/physics/geometry/Convex.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Large coordinates bring out rounding errors that would stay hidden near the origin.
const Vec3 kFarAway{900, 40, -700};

TEST(Convex, EveryKindOfPairAgreesOnGapAndNormal) {
    // Each reaches exactly 1 above and below its centre.
    const Convex solids[] = {Convex::Sphere(kFarAway, 1), Convex::Capsule(kFarAway, kUp * 0.5f, 0.5f),
                             Convex::Box(kFarAway, Euler(0, 30, 0), {3, 2, 3})};
    const Convex floor =
        Convex::Triangle(kFarAway + Vec3(-9, 1, -9), kFarAway + Vec3(0, 1, 9), kFarAway + Vec3(9, 1, -9));
    for (const Convex& upper : solids) {
        for (const Convex& lower : {solids[0], solids[1], solids[2], floor}) {
            for (const float gap : {0.75f, -0.25f}) {
                SCOPED_TRACE(fmt::format("{} over {} by {}", int(upper.core), int(lower.core), gap));
                // Centres 2 + gap apart leave exactly the gap, since each solid reaches 1. The
                // normal points from the second solid to the first, and the point lies on top of
                // the second.
                const Proximity found = Separate(upper.MovedBy(kUp * (2 + gap)), lower);
                EXPECT_NEAR(found.distance, gap, 0.01f);
                EXPECT_LT(Angle(found.normal, kUp), 2);
                EXPECT_NEAR(found.point.y, kFarAway.y + 1, 0.01f);
            }
        }
    }
}

TEST(Convex, ASphereIsNearestToATrianglesEdgeOrCornerWhenBesideIt) {
    const Convex triangle = Convex::Triangle({0, 0, 0}, {0, 0, 4}, {4, 0, 0});
    // The nearest edge point is 3 across and 4 down, so 5 from the centre and 4 from the surface.
    EXPECT_NEAR(Separate(Convex::Sphere({-3, 4, 1}, 1), triangle).distance, 4, 1e-4f);
    EXPECT_NEAR(Separate(Convex::Sphere({7, 0, -4}, 1), triangle).distance, 4, 1e-4f);
    EXPECT_NEAR(Separate(Convex::Sphere({3, 0, 3}, 0), triangle).distance, std::sqrt(2.f), 1e-4f);
}

TEST(Convex, ASweepStopsAtTheFirstTouchAndIgnoresWhatItLeavesOrStartsIn) {
    const Convex box = Convex::Box({0, 0, 10}, {}, {2, 2, 2});
    const auto sweep = [&](Vec3 from, float radius, Vec3 direction, float length = kInfinity) {
        const auto touch = Sweep(Convex::Sphere(from, radius), direction, length, box);
        // -1 stands for no touch, as a true distance cannot be negative.
        return touch ? touch->distance : -1;
    };
    EXPECT_NEAR(sweep({0, 0, 0}, 0.5f, kForward), 8.5f, 0.01f);
    // The centre passes 0.3 outside the edge, so the sphere touches when it is sqrt(0.25 - 0.09) =
    // 0.4 short of the face at 9.
    EXPECT_NEAR(sweep({1.3f, 0, 0}, 0.5f, kForward), 8.6f, 0.01f) << "on the edge";
    EXPECT_EQ(sweep({0, 0, 9}, 0, kForward), 0) << "from the surface";
    // Past by 0.6 with a radius of 0.5, then too short a sweep, a box behind, and a start inside
    // it.
    EXPECT_EQ(sweep({1.6f, 0, 0}, 0.5f, kForward), -1);
    EXPECT_EQ(sweep({0, 0, 0}, 0.5f, kForward, 8), -1);
    EXPECT_EQ(sweep({0, 0, 0}, 0.5f, -kForward), -1);
    EXPECT_EQ(sweep({0, 0, 9.5f}, 0, kForward), -1);
}

}  // namespace
}  // namespace Engine
