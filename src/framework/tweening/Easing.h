// The shapes that a tween can take between its start and its end.
#pragma once

#include <array>

#include "engine/Vocabulary.h"
#include "engine/math/Curve.h"

namespace Framework::inline Tweening {

// clang-format off
enum class EEaseType {
    Linear,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    Spring,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
};
// clang-format on

// `value` is the normalised time, 0..1.
using EasingFunction = float (*)(float start, float end, float value);

namespace EasingFunctions {

// In the order of EEaseType.
extern const std::array<EasingFunction, 32> functions;

}  // namespace EasingFunctions

// The weight at normalised time x. It passes 0 or 1 for the shapes that overshoot.
inline float Ease(EEaseType type, float x) {
    return EasingFunctions::functions.at(static_cast<size_t>(type))(0, 1, x);
}

namespace Curves {

// Up to 1 and back to 0: in one arc, and in three that die away.
extern const Curve bounceCurve;
extern const Curve bouncyCurve;

}  // namespace Curves

}  // namespace Framework::inline Tweening
