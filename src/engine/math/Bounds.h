// Axis-aligned extents in two and three dimensions, and rays.
#pragma once

#include "engine/math/Vector.h"

namespace Engine {

// Edges count as inside, yet a rectangle without width or height is empty, so an empty one can
// still contain a point.
struct Rect {
    Vec2 min, max;

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Rectangles that are apart give a max below min, which IsEmpty catches: x 0..2 and 3..5 give
    // 3..2.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Empty until it includes something.
struct Bounds {
    // With the infinities this way round, the first Include takes over both corners, and including
    // an empty Bounds changes nothing.
    Vec3 min{kInfinity}, max{-kInfinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return max.x < min.x; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
    Vec3 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    Bounds Transformed(const Mat4& matrix) const {
        // An empty box has a Center() of zero and would otherwise turn into a point.
        if (IsEmpty()) return {};
        // The absolute columns add up how far the sides reach along each axis, so the result
        // encloses the turned box: a cube of size 2 turned 45 degrees about y becomes 2.83 wide.
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return Around(TransformPoint(matrix, Center()), reach * Size());
    }
};

struct Ray {
    Vec3 origin, direction;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
