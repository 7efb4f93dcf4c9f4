// A convex solid in world space: a core (point, segment, box or triangle) grown by a radius.
// Every collider is one of these or a soup of them, so overlaps, contacts and casts need only Separate() and Sweep().
#pragma once

#include <array>
#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Rotation.h"

namespace Engine {

struct Convex {
    enum class Core { Point, Segment, Box, Triangle };

    static Convex Sphere(Vec3 center, float radius) { return {Core::Point, center, {}, radius}; }
    static Convex Capsule(Vec3 center, Vec3 halfAxis, float radius) {
        return {Core::Segment, center, {halfAxis}, radius};
    }
    static Convex Box(Vec3 center, Quat rotation, Vec3 size);
    static Convex Triangle(Vec3 a, Vec3 b, Vec3 c) { return {Core::Triangle, a, {b - a, c - a}}; }

    Convex MovedBy(Vec3 offset) const { return {core, center + offset, arms, radius}; }
    Bounds Extent() const;
    // The radius of the largest ball that fits inside.
    float Thickness() const;
    // The core's farthest point along `direction`, relative to `center`.
    Vec3 Support(Vec3 direction) const;

    Core core = Core::Point;
    // For a triangle, its first corner.
    Vec3 center;
    // From `center` to a segment's end, to a box's three faces, or to a triangle's other corners.
    std::array<Vec3, 3> arms;
    float radius = 0;
};

// How one solid stands to another. `point` lies on the other's surface, and `normal` points from there at the first.
struct Proximity {
    float distance = 0;
    Vec3 point;
    Vec3 normal;
};

// The gap between the two; negative by the depth of their overlap.
Proximity Separate(const Convex& shape, const Convex& other);

// How far `shape` can travel along the unit vector `direction` before it touches `other`.
// A shape that starts on the surface and heads into it is stopped at once; one that starts inside is not stopped.
std::optional<Proximity> Sweep(const Convex& shape, Vec3 direction, float maxDistance, const Convex& other);

}  // namespace Engine
