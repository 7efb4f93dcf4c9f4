#include "engine/render/Outline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace Engine {
namespace {

// Straight alpha from which a pixel may pass the test (at half) once filtered with its neighbours.
constexpr uint8_t kShowsFrom = 32;
// Texels, or a share of the longer side if that is more: how far filtering and the smaller mipmaps spread a pixel.
constexpr float kMarginTexels = 4, kMarginShare = 0.02f;
// Of the box's area: a corner is cut off only if that saves this much. It costs a vertex and a triangle, which are
// worked out before any pixel, and on most cards far away it would save only a few pixels.
constexpr float kWorthwhileCut = 0.06f;

float Margin(Vec2i size) {
    return std::max(kMarginTexels, kMarginShare * static_cast<float>(std::max(size.x, size.y)));
}

bool Shows(Pixel pixel) {
    return pixel.a >= kShowsFrom;
}

}  // namespace

std::vector<Vec2> OpaqueOutline(const Bitmap& picture) {
    // Over the squares of the showing pixels: the least and most of x, y, x + y and x - y, in texels.
    float left = kInfinity, right = -kInfinity, top = kInfinity, bottom = -kInfinity;
    float leastSum = kInfinity, mostSum = -kInfinity, leastDifference = kInfinity, mostDifference = -kInfinity;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (!Shows(picture.At(x, y))) continue;
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            left = std::min(left, fx), right = std::max(right, fx + 1);
            top = std::min(top, fy), bottom = std::max(bottom, fy + 1);
            leastSum = std::min(leastSum, fx + fy), mostSum = std::max(mostSum, fx + fy + 2);
            leastDifference = std::min(leastDifference, fx - fy - 1);
            mostDifference = std::max(mostDifference, fx + 1 - fy);
        }
    }
    if (left > right) return {};

    const Vec2 size = picture.Size();
    const float margin = Margin(picture.Size()), slanted = margin * std::numbers::sqrt2_v<float>;
    left = std::max(left - margin, 0.f), right = std::min(right + margin, size.x);
    top = std::max(top - margin, 0.f), bottom = std::min(bottom + margin, size.y);
    leastSum -= slanted, mostSum += slanted, leastDifference -= slanted, mostDifference += slanted;

    // Each corner of the box, and the two points where its cut meets the box's sides, in clockwise order.
    const float area = (right - left) * (bottom - top);
    const auto corner = [&](Vec2 point, Vec2 first, Vec2 second) {
        first = glm::clamp(first, Vec2(left, top), Vec2(right, bottom));
        second = glm::clamp(second, Vec2(left, top), Vec2(right, bottom));
        const float saved = Distance(point, first) * Distance(point, second) / 2;
        return saved >= kWorthwhileCut * area ? std::array{first, second} : std::array{point, point};
    };
    const std::array corners{
        corner({left, top}, {left, leastSum - left}, {leastSum - top, top}),
        corner({right, top}, {mostDifference + top, top}, {right, right - mostDifference}),
        corner({right, bottom}, {right, mostSum - right}, {mostSum - bottom, bottom}),
        corner({left, bottom}, {leastDifference + bottom, bottom}, {left, left - leastDifference}),
    };
    std::vector<Vec2> outline;
    for (const auto& pair : corners) {
        for (const Vec2& point : pair) {
            if (outline.empty() || outline.back() != point) outline.push_back(point);
        }
    }
    if (outline.size() > 1 && outline.front() == outline.back()) outline.pop_back();
    for (Vec2& point : outline) point /= size;
    return outline;
}

std::vector<float> OpaqueHeights(const Bitmap& picture, int columns) {
    const int width = picture.Width(), height = picture.Height();
    // The topmost showing row of each column of texels, or the height where none shows.
    std::vector<int> tops(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            if (Shows(picture.At(x, y))) {
                tops[x] = y;
                break;
            }
        }
    }
    const float margin = Margin(picture.Size());
    const int reach = static_cast<int>(std::ceil(margin));
    std::vector<float> heights(columns);
    for (int column = 0; column < columns; ++column) {
        // The picture repeats, so a column's neighbourhood wraps round its sides.
        const int from = column * width / columns - reach, to = (column + 1) * width / columns + reach;
        int top = height;
        for (int x = from; x < to; ++x) top = std::min(top, tops[((x % width) + width) % width]);
        heights[column] = top == height ? 0 : std::min(1.f, (static_cast<float>(height - top) + margin) / height);
    }
    return heights;
}

std::vector<Rect> PaintedCells(const Bitmap& picture, int cell) {
    // Texels: what a linear read at a cell's edge may take from over it, with one to spare.
    constexpr int kReach = 2;
    const int width = picture.Width(), height = picture.Height();
    const int columns = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
    // Whether each column of texels holds anything in the current row of cells, with its reach.
    std::vector<bool> painted(width);
    std::vector<Rect> cells;
    const Vec2 size = picture.Size();
    for (int row = 0; row < rows; ++row) {
        const int top = row * cell, bottom = std::min(top + cell, height);
        std::fill(painted.begin(), painted.end(), false);
        for (int y = std::max(top - kReach, 0); y < std::min(bottom + kReach, height); ++y) {
            for (int x = 0; x < width; ++x) {
                if (picture.At(x, y).a > 0) painted[x] = true;
            }
        }
        const auto cellPainted = [&](int column) {
            const int from = std::max(column * cell - kReach, 0), to = std::min((column + 1) * cell + kReach, width);
            return std::any_of(painted.begin() + from, painted.begin() + to, std::identity{});
        };
        for (int column = 0; column < columns;) {
            if (!cellPainted(column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && cellPainted(column)) ++column;
            const float left = static_cast<float>(first * cell),
                        right = static_cast<float>(std::min(column * cell, width));
            cells.push_back(Rect{{left, static_cast<float>(top)}, {right, static_cast<float>(bottom)}});
            cells.back().min /= size, cells.back().max /= size;
        }
    }
    return cells;
}

}  // namespace Engine
