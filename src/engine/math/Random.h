// Random numbers that are the same on every machine for the same seed.
// Game rules draw from Random(); scenery, particles and sounds keep generators of their own, so that they never
// change the course of a race.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/Vector.h"

namespace Engine {

class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) : state(seed) {}

    uint64_t Bits();
    // 0..1, both ends included.
    float Value();
    // `max` is left out; `min` when the range is empty.
    int Int(int min, int max);
    // Both ends included.
    float Float(float min, float max) { return LerpUnclamped(min, max, Value()); }
    bool Chance(float probability) { return Value() < probability; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    // The range must not be empty.
    template <class Range>
    auto& Pick(Range& range) {
        return range[Int(0, static_cast<int>(std::size(range)))];
    }

private:
    uint64_t state;
};

// The game's generator. It starts from the system's entropy; assign a seeded one to it to repeat a run.
RandomGenerator& Random();

}  // namespace Engine
