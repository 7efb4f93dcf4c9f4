/*
 * Evaluates curves as cubic Bezier segments between neighbouring keys. Evaluate finds the segment,
 * ParameterAt turns time into the Bezier parameter, and Bezier then gives the value there.
 */
#include "engine/math/Curve.h"

#include <algorithm>

#include "engine/math/Scalar.h"

namespace Engine {
namespace {

float Bezier(float a, float b, float c, float d, float t) {
    const float s = 1 - t;
    return s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d;
}

// The parameter at which a weighted segment has covered `fraction` of its time.
float ParameterAt(float fraction, float outWeight, float inWeight) {
    // With thirds, time runs evenly along the parameter and no search is needed.
    if (Approximately(outWeight, 1.f / 3) && Approximately(inWeight, 1.f / 3)) return fraction;
    constexpr int kBisections = 22;
    float low = 0, high = 1;
    for (int i = 0; i < kBisections; ++i) {
        // Time only rises along the segment while the weights stay within 0..1, so halving closes
        // in on the parameter.
        const float middle = (low + high) / 2;
        (Bezier(0, outWeight, 1 - inWeight, 1, middle) < fraction ? low : high) = middle;
    }
    return low;
}

}  // namespace

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // The two times must differ.
    const float slope = (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than `time`, so `span` is above zero even when keys share a time;
    // at that time the last of them applies.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& a = *(next - 1);
    const Key& b = *next;
    const float span = b.time - a.time;
    return Bezier(a.value, a.value + a.outWeight * span * a.outTangent, b.value - b.inWeight * span * b.inTangent,
                  b.value, ParameterAt((time - a.time) / span, a.outWeight, b.inWeight));
}

}  // namespace Engine
