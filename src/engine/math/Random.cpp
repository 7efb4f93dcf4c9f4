/*
 * All draws come from Bits, which moves the state on, so adding, dropping or reordering a draw
 * changes what follows it for the same seed.
 */
#include "engine/math/Random.h"

#include <random>

namespace Engine {

// SplitMix64.
uint64_t RandomGenerator::Bits() {
    uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly, so 0 and 1 can both come up.
    constexpr uint32_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Bits() & kLargest) / kLargest;
}

int RandomGenerator::Int(int min, int max) {
    if (max <= min) return min;
    return static_cast<int>(min + static_cast<int64_t>(Bits() % static_cast<uint64_t>(int64_t{max} - min)));
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const float angle = Float(0, 2 * kPi);
    // The root spreads points evenly over the area: half of them fall beyond 0.71 of the radius.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    // Slices of equal height cover equal area on a sphere, so an even height gives evenly spread
    // points.
    const float height = Float(-1, 1);
    const float angle = Float(0, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomGenerator& Random() {
    static RandomGenerator generator{std::random_device{}()};
    return generator;
}

}  // namespace Engine
