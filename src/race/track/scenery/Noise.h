// Smooth noise over the ground plane, for hills, patches of colour and groves.
#pragma once

#include "engine/math/Random.h"

namespace ZurazUdez {

// -1..1, with features about `size` across. Each seed gives another pattern.
inline float GroundNoise(Engine::Vec3 point, float size, uint64_t seed) {
    using namespace Engine;
    const int x = FloorToInt(point.x / size), z = FloorToInt(point.z / size);
    const auto corner = [&](int dx, int dz) {
        const uint64_t place = uint64_t{static_cast<uint32_t>(x + dx)} << 32 | static_cast<uint32_t>(z + dz);
        return RandomGenerator(RandomGenerator(place).Bits() + seed).Float(-1, 1);
    };
    const float u = SmoothStep(point.x / size - x), v = SmoothStep(point.z / size - z);
    return Lerp(Lerp(corner(0, 0), corner(1, 0), u), Lerp(corner(0, 1), corner(1, 1), u), v);
}

}  // namespace ZurazUdez
