// A position given by its distance from the vertical axis, its heading in degrees (to the left of +z) and its height.
#pragma once

#include <fmt/format.h>

#include "engine/Vocabulary.h"
#include "engine/math/SmoothDamp.h"

namespace Framework::inline General {

struct PolarCoords {
    static const PolarCoords zero;

    static PolarCoords SmoothDamp(PolarCoords current, PolarCoords target, PolarCoords& velocity, float smoothTime,
                                  float deltaTime, float maxSpeed) {
        return {Engine::SmoothDamp(current.radius, target.radius, velocity.radius, smoothTime, deltaTime, maxSpeed),
                SmoothDampAngle(current.angle, target.angle, velocity.angle, smoothTime, deltaTime, maxSpeed),
                Engine::SmoothDamp(current.elevation, target.elevation, velocity.elevation, smoothTime, deltaTime,
                                   maxSpeed)};
    }

    Vec3 ToCartesian() const {
        return {-std::sin(ToRadians(angle)) * radius, elevation, std::cos(ToRadians(angle)) * radius};
    }
    std::string ToString() const { return fmt::format("({},{},{})", radius, angle, elevation); }

    float radius = 0, angle = 0, elevation = 0;
};

inline const PolarCoords PolarCoords::zero{};

}  // namespace Framework::inline General
