#include "engine/render/Outline.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

constexpr int kSide = 128;

// A disc or a diamond of the given radius in texels, round the picture's middle, on nothing.
Bitmap Shape(float radius, bool diamond) {
    Bitmap picture({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Vec2 offset = glm::abs(Vec2(x + 0.5f, y + 0.5f) - Vec2(kSide / 2.f));
            const float reach = diamond ? offset.x + offset.y : Length(offset);
            if (reach < radius) picture.At(x, y) = Pixel(200, 0, 0, 255);
        }
    }
    return picture;
}

// With y down, clockwise: every point lies on the right of each edge, or on it.
bool Holds(const std::vector<Vec2>& outline, Vec2 point) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const Vec2 edge = to - from, toPoint = point - from;
        if (edge.x * toPoint.y - edge.y * toPoint.x < 0) return false;
    }
    return true;
}

float Area(const std::vector<Vec2>& outline) {
    float twice = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

TEST(Outline, HoldsEveryShowingPixelAndCutsOffTheCornersThatAreWorthIt) {
    struct Case {
        float radius;
        bool diamond;
        // Of the box round the shape and its margins.
        float mostArea;
    };
    // A disc's corners are too small to be worth a triangle each; a diamond's are not.
    for (const auto [radius, diamond, mostArea] :
         {Case{20, false, 1.f}, Case{40, false, 1.f}, Case{30, true, 0.6f}, Case{63, true, 0.6f}}) {
        const Bitmap shape = Shape(radius, diamond);
        const std::vector<Vec2> outline = OpaqueOutline(shape);
        ASSERT_EQ(outline.size(), diamond ? 8u : 4u) << radius;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (shape.At(x, y).a == 0) continue;
                // The pixel's corners, as shares of the picture.
                for (const Vec2& corner : {Vec2(0), Vec2(1, 0), Vec2(0, 1), Vec2(1)}) {
                    ASSERT_TRUE(Holds(outline, (Vec2(x, y) + corner) / float{kSide})) << radius << " " << x << "," << y;
                }
            }
        }
        const float box = std::pow(std::min(2 * radius + 2 * 4, float{kSide}) / kSide, 2.f);
        EXPECT_LE(Area(outline), mostArea * box * 1.001f) << radius;
    }
}

TEST(Outline, IsTheWholePictureWhenAllShowsAndNothingWhenNothingDoes) {
    const std::vector<Vec2> whole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_EQ(OpaqueOutline(Bitmap({16, 8}, Color::White())), whole);
    EXPECT_THAT(OpaqueOutline(Bitmap({16, 8})), testing::IsEmpty());
    // Faint pixels, which no filtering can raise to the test's half, do not count.
    EXPECT_THAT(OpaqueOutline(Bitmap({16, 8}, Color::White().WithAlpha(0.1f))), testing::IsEmpty());
}

TEST(Outline, HeightsFollowTheTopmostShowingRowOfEachColumnAndWrapRound) {
    // 64 wide and 32 high: the left quarter shows from row 8 down, the rest not at all.
    Bitmap picture({64, 32});
    for (int y = 8; y < 32; ++y) {
        for (int x = 0; x < 16; ++x) picture.At(x, y) = Pixel(255);
    }
    const std::vector<float> heights = OpaqueHeights(picture, 8);
    ASSERT_EQ(heights.size(), 8u);
    // 24 rows of 32 show, and the margin of 4 texels lies above them.
    EXPECT_FLOAT_EQ(heights[0], 28.f / 32);
    EXPECT_FLOAT_EQ(heights[1], 28.f / 32);
    // Next to the showing quarter, its margin reaches in; beyond, nothing shows. The picture repeats, so the last
    // column is next to the first.
    EXPECT_FLOAT_EQ(heights[2], 28.f / 32);
    EXPECT_THAT(std::vector(heights.begin() + 3, heights.end() - 1), testing::Each(0.f));
    EXPECT_FLOAT_EQ(heights[7], 28.f / 32);
}

}  // namespace
}  // namespace Engine
