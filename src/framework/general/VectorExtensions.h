// Small operations on vectors, colours and ranges, each giving a changed copy.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "framework/general/PolarCoords.h"

namespace Framework::inline General {

inline namespace Vector3Extensions {

inline bool IsNan(Vec3 v) {
    return glm::any(glm::isnan(v));
}
inline Vec3 FromSpherical(float radius, float degrees, float elevation) {
    return PolarCoords{radius, degrees, elevation}.ToCartesian();
}
inline Vec2 to2(Vec3 v) {
    return v;
}
inline Vec3 setX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
inline Vec3 setY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
inline Vec3 setZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}
inline Vec3 addX(Vec3 v, float amount) {
    return setX(v, v.x + amount);
}
inline Vec3 addY(Vec3 v, float amount) {
    return setY(v, v.y + amount);
}
inline Vec3 addZ(Vec3 v, float amount) {
    return setZ(v, v.z + amount);
}
inline Vec3 timesX(Vec3 v, float factor) {
    return setX(v, v.x * factor);
}
inline Vec3 timesY(Vec3 v, float factor) {
    return setY(v, v.y * factor);
}

}  // namespace Vector3Extensions

inline namespace ColorExtensions {

inline Color setAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

}  // namespace ColorExtensions

namespace VectorTools {

// The bearing of b from a: 0..360 degrees, from +y towards +x.
inline float GetAngle(Vec2 a, Vec2 b) {
    return Repeat(ToDegrees(std::atan2(b.x - a.x, b.y - a.y)), 360);
}
inline float GetAngleXZ(Vec3 a, Vec3 b) {
    return GetAngle({a.x, a.z}, {b.x, b.z});
}
inline Vec2 ClampDistance(Vec2 center, Vec2 other, float distance) {
    return center + ClampLength(other - center, distance);
}
// From (distance behind, height, degrees).
inline Vec3 SphericalOffset(Vec3 v) {
    return FromSpherical(-v.x, -v.z, v.y);
}
inline Vec3 RandomXZPointInsideCircle(float radius) {
    const Vec2 point = Random().InsideUnitCircle() * radius;
    return {point.x, 0, point.y};
}

}  // namespace VectorTools

namespace Math {

// From one range to another. The bounds of the first must differ.
inline float Map(float x, float inMin, float inMax, float outMin, float outMax, bool clamp = false) {
    if (clamp) x = std::max(inMin, std::min(x, inMax));
    return (outMax - outMin) * (x - inMin) / (inMax - inMin) + outMin;
}

}  // namespace Math

}  // namespace Framework::inline General
