/*
 * Runs a tween as a routine that waits out the delay, passes on the start value, steps once a
 * frame, and finishes with the end value and the end callback.
 */
#include "framework/tweening/Tweens.h"

namespace Framework::inline Tweening {

template <class T>
Routine Tween<T>::operator()(T startValue, T endValue, TweenTiming timing, Update update, End end) const {
    if (!update) update = [](T) {};
    const std::optional<Curve>& curve = timing.animationCurve;
    const auto valueAt = [&](float x) {
        return LerpUnclamped(startValue, endValue, curve ? curve->Evaluate(x) : Ease(timing.easeType, x));
    };
    const float duration = curve ? curve->EndTime() * timing.scale : timing.duration;

    if (timing.delay > 0) co_await SecondsOf(timing.unscaledTime, timing.delay);
    update(curve ? valueAt(0) : startValue);
    // A duration of 0 skips the loop, so nothing is divided by zero.
    for (float t = 0; duration > 0 && t <= duration; t += timing.unscaledTime ? Time::RealDelta() : Time::Delta()) {
        update(valueAt(t / duration));
        co_await (timing.lateUpdate ? EndOfFrame() : NextFrame());
    }
    // Steps seldom land on the duration: at 0.1 s a frame and 0.25 s in all, the last is at 0.2, a
    // weight of 0.8.
    update(curve ? valueAt(curve->EndTime()) : endValue);
    if (end) end();
}

// The body is visible only here, so another T needs its own line to link.
template struct Tween<float>;
template struct Tween<Vec2>;
template struct Tween<Vec3>;
template struct Tween<Quat>;

}  // namespace Framework::inline Tweening
