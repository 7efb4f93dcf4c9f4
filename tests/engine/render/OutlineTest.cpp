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

TEST(Outline, PaintedCellsHoldEveryPaintedPixelAndWhatFilteringReachesAndSkipTheClearOnes) {
    // A ring, like a track's loop, on a picture whose sides are not whole cells, with a faint pixel that must count.
    constexpr int kWidth = 120, kHeight = 100, kCell = 16, kReach = 2;
    Bitmap picture({kWidth, kHeight});
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float reach = Distance(Vec2(x + 0.5f, y + 0.5f), Vec2(60, 50));
            if (reach > 30 && reach < 40) picture.At(x, y) = Pixel(40, 40, 40, 255);
        }
    }
    picture.At(kWidth - 1, kHeight - 1) = Pixel(255, 255, 255, 1);
    const std::vector<Rect> cells = PaintedCells(picture, kCell);

    const auto inCells = [&](int x, int y) {
        const Vec2 centre = Vec2(x + 0.5f, y + 0.5f) / Vec2(kWidth, kHeight);
        return std::ranges::count_if(cells, [&](const Rect& cell) { return cell.Contains(centre); });
    };
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_LE(inCells(x, y), 1) << x << "," << y;
            if (picture.At(x, y).a == 0) continue;
            for (int dy = -kReach; dy <= kReach; ++dy) {
                for (int dx = -kReach; dx <= kReach; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= kWidth || ny >= kHeight) continue;
                    ASSERT_EQ(inCells(nx, ny), 1) << nx << "," << ny;
                }
            }
        }
    }
    float area = 0;
    for (const Rect& cell : cells) {
        EXPECT_GE(cell.min.x, 0.f);
        EXPECT_LE(cell.max.x, 1.f);
        EXPECT_LE(cell.max.y, 1.f);
        area += cell.Size().x * cell.Size().y;
    }
    // The ring's hole and the corners are left out, and each row's run of cells is one rectangle: a row through the
    // hole has two, one through the ring's top or bottom one.
    EXPECT_LT(area, 0.75f);
    EXPECT_LE(cells.size(), 2u * 7);

    EXPECT_THAT(PaintedCells(Bitmap({40, 40}), kCell), testing::IsEmpty());
    const std::vector<Rect> whole = PaintedCells(Bitmap({40, 40}, Color::White()), kCell);
    ASSERT_EQ(whole.size(), 3u);
    EXPECT_EQ(whole.front(), (Rect{{0, 0}, {1, 0.4f}}));
    EXPECT_EQ(whole.back(), (Rect{{0, 0.8f}, {1, 1}}));
}

}  // namespace
}  // namespace Engine
