// Routines that move a value from a start to an end and hand each step to a callback:
//
//     Tweens::TweenFloat(*this, 0, 1, {.duration = 0.25f, .easeType = EEaseType::EaseOutQuad}, [this](float v) { ...
//     });
//
// With a host, the tween starts on it and its handle is returned; without one it is a routine to start or to await.
// A tween that is stopped calls nothing more.
#pragma once

#include "engine/scene/Component.h"
#include "framework/tweening/Easing.h"

namespace Framework::inline Tweening {

struct TweenTiming {
    float duration = 0;
    EEaseType easeType = EEaseType::Linear;
    // In place of those two: the curve gives the weights, and the tween lasts `scale` seconds per unit of its time.
    std::optional<Curve> animationCurve;
    float scale = 1;

    float delay = 0;
    // Whether it steps after each frame's drawing instead of after the updates.
    bool lateUpdate = false;
    bool unscaledTime = false;
};

template <class T>
struct Tween {
    using Update = std::function<void(T)>;
    using End = std::function<void()>;

    Routine operator()(T startValue, T endValue, TweenTiming timing, Update update, End end = {}) const;

    RoutineHandle operator()(Component& host, T startValue, T endValue, TweenTiming timing, Update update,
                             End end = {}) const {
        return host.StartRoutine((*this)(startValue, endValue, std::move(timing), std::move(update), std::move(end)));
    }
};

namespace Tweens {

inline constexpr Tween<float> TweenFloat;
inline constexpr Tween<Vec2> TweenVector2;
inline constexpr Tween<Vec3> TweenVector3;
inline constexpr Tween<Quat> TweenQuaternion;

}  // namespace Tweens

// A wait in real or in scaled seconds.
inline Wait SecondsOf(bool unscaledTime, float seconds) {
    return unscaledTime ? RealSeconds(seconds) : Seconds(seconds);
}

}  // namespace Framework::inline Tweening
