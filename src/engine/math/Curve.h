// A value over time, drawn through keys and held at the first and last key's value outside them.
#pragma once

#include <vector>

namespace Engine {

struct Curve {
    // Tangents are slopes. A weight is how far a tangent reaches into its segment; thirds give a Hermite segment.
    struct Key {
        float time = 0, value = 0;
        float inTangent = 0, outTangent = 0;
        float inWeight = 1.f / 3, outWeight = 1.f / 3;
    };

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    // 0 when there are no keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    // In order of time.
    std::vector<Key> keys;
};

}  // namespace Engine
