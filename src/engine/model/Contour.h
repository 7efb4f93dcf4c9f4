// A line through authored points, straight or flowing, and the flat figures that it can enclose.
// It gives lathes their profile, tubes their path, and extrusions and patches their outline.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/model/Fineness.h"

namespace Engine {

struct Contour {
    struct Sample {
        Vec4 point;
        bool isCorner = false;
    };

    // Just enough points to stay within the tolerance.
    std::vector<Sample> Sampled(float tolerance) const;

    // Up to four numbers each; what they mean is the shape's affair. A point written twice is a corner.
    std::vector<Vec4> points;
    bool smooth = false;
    bool closed = false;
};

// A point of a flat line, with the normal on its right-hand side (outward, when the line runs anticlockwise).
struct EdgePoint {
    Vec2 position, normal;
};

// Corners come twice, once with the normal of each side.
std::vector<EdgePoint> WithNormals(std::span<const Contour::Sample> samples, bool closed);

// A closed figure in the xy plane: an ellipse of `size` when the contour has no points.
struct Outline {
    // Anticlockwise.
    std::vector<Contour::Sample> Sampled(const Fineness& fineness) const;

    Contour contour;
    Vec2 size{1, 1};
};

using Polygon = std::vector<Vec2>;

Polygon ToPolygon(std::span<const Contour::Sample> samples);
// Positive when `c` lies to the left of the line from `a` to `b`.
inline float SideOf(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}
// These take an anticlockwise polygon that does not cross itself.
std::vector<std::array<int, 3>> Triangulate(const Polygon& polygon);
std::vector<Polygon> ConvexPieces(const Polygon& polygon);
// The convex pieces of a drawn line whose points are x, y and width.
std::vector<Polygon> StrokePieces(const Contour& line, const Fineness& fineness);

}  // namespace Engine
