// Arithmetic on single numbers. Angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float ToRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float ToDegrees(float radians) {
    return radians * (180 / kPi);
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}
// 1 for 0.
constexpr float Sign(float value) {
    return value < 0 ? -1.f : 1.f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
// Where `value` lies between the two, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
// Eases from 0 at t = 0 to 1 at t = 1.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}

// Wraps into 0..length, negative values too.
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.f, length);
}
// Wraps into 0..count-1, negative values too.
constexpr int Wrap(int index, int count) {
    return (index % count + count) % count;
}
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

// The shortest turn from one angle to another, -180..180.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}
inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}
inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

inline bool Approximately(float a, float b) {
    return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 1e-6f});
}

}  // namespace Engine
