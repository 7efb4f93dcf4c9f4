// How closely triangles follow a curved shape. The count of segments comes from the size of each curve, so a small
// part is cheap without its author saying so.
#pragma once

#include "engine/math/Scalar.h"

namespace Engine {

struct Fineness {
    // How far a chord may stray from its curve, in the shape's own units.
    float tolerance = 0.01f;
    // Above 0: exactly this many sides round an axis.
    int sides = 0;
    // The sides come in multiples of this, so that stripes fall on edges.
    int sidesStep = 1;

    // At least 1.
    int ArcSegments(float radius, float degrees) const {
        constexpr float kMostInACircle = 48;
        const float inCircle = std::min(kPi * std::sqrt(std::max(radius, 0.f) / (2 * tolerance)), kMostInACircle);
        return std::max(1, RoundToInt(inCircle * degrees / 360));
    }

    int Sides(float radius, int atLeast = 4) const {
        if (sides > 0) return sides;
        const int wanted = std::max(atLeast, ArcSegments(radius, 360));
        return std::max(1, (wanted + sidesStep / 2) / sidesStep) * sidesStep;
    }
};

}  // namespace Engine
