// Vectors. The axes are left-handed: +x right, +y up, +z forward. A vector that is given no value is zero.
#pragma once

#include <glm/glm.hpp>

#include "engine/math/Scalar.h"

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

template <int N>
using Vec = glm::vec<N, float>;

template <glm::length_t N>
float Dot(Vec<N> a, Vec<N> b) {
    return glm::dot(a, b);
}
template <glm::length_t N>
float LengthSquared(Vec<N> v) {
    return Dot(v, v);
}
template <glm::length_t N>
float Length(Vec<N> v) {
    return std::sqrt(Dot(v, v));
}
template <glm::length_t N>
float Distance(Vec<N> a, Vec<N> b) {
    return Length(a - b);
}

// Zero for a vector that is too short to have a direction.
template <glm::length_t N>
Vec<N> Normalized(Vec<N> v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec<N>(0);
}

template <glm::length_t N>
Vec<N> ClampLength(Vec<N> v, float maxLength) {
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

template <glm::length_t N>
Vec<N> LerpUnclamped(Vec<N> from, Vec<N> to, float t) {
    return from + (to - from) * t;
}
template <glm::length_t N>
Vec<N> Lerp(Vec<N> from, Vec<N> to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
template <glm::length_t N>
Vec<N> MoveTowards(Vec<N> from, Vec<N> to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + ClampLength(to - from, maxStep);
}

// In degrees, 0..180; 0 when either is zero.
template <glm::length_t N>
float Angle(Vec<N> a, Vec<N> b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    return lengths < 1e-15f ? 0 : ToDegrees(std::acos(std::clamp(Dot(a, b) / lengths, -1.f, 1.f)));
}

inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
// About the up axis, a turn to the right is positive.
inline float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

inline Vec3 Project(Vec3 v, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * Dot(v, direction);
}
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}
inline Vec3 Reflect(Vec3 v, Vec3 unitNormal) {
    return v - 2 * Dot(v, unitNormal) * unitNormal;
}
// The part that lies in the ground plane.
inline Vec3 Flattened(Vec3 v) {
    return {v.x, 0, v.z};
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return matrix * Vec4(point, 1);
}
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return matrix * Vec4(vector, 0);
}

}  // namespace Engine
