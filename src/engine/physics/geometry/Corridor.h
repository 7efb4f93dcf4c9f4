// The space that a ball passes through on a straight line: what a cast asks a bounding-box tree about.
#pragma once

#include <optional>
#include <utility>

#include "engine/math/Bounds.h"

namespace Engine {

struct Corridor {
    // How much wider than the ball the corridor is taken to be, so that rounding never loses a touch.
    static constexpr float kSlack = 0.01f;

    // The stretch of the line, as distances from its origin, on which the ball may touch the box.
    std::optional<std::pair<float, float>> Through(const Bounds& box) const {
        float enter = 0, leave = length;
        for (int axis = 0; axis < 3; ++axis) {
            const float low = box.min[axis] - radius - kSlack - ray.origin[axis];
            const float high = box.max[axis] + radius + kSlack - ray.origin[axis];
            const float speed = ray.direction[axis];
            if (speed == 0) {
                if (low > 0 || high < 0) return std::nullopt;
            } else {
                enter = std::max(enter, (speed > 0 ? low : high) / speed);
                leave = std::min(leave, (speed > 0 ? high : low) / speed);
            }
        }
        return enter <= leave ? std::optional(std::pair(enter, leave)) : std::nullopt;
    }

    Ray ray;
    float length = kInfinity;
    float radius = 0;
};

}  // namespace Engine
