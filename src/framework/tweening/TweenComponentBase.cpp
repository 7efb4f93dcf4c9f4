/*
 * Chains tween legs into single, looping or back-and-forth play. Play starts one leg, its end
 * calls TweenEnd, and that starts PlayAfter, which waits and calls Play again. A derived class
 * that overrides TweenEnd without calling this one loses the looping.
 */
#include "framework/tweening/TweenComponentBase.h"

namespace Framework::inline Tweening {

void TweenComponentBase::Describe(Schema<TweenComponentBase>& schema) {
    using Self = TweenComponentBase;
    schema.Field("autoPlay", &Self::autoPlay)
        .Field("unscaledTime", &Self::unscaledTime)
        .Field("initialDelay", &Self::initialDelay)
        .Field("duration", &Self::duration)
        .Field("delay", &Self::delay)
        .Field("easeType", &Self::easeType)
        .Field("loopType", &Self::loopType)
        .Field("useAnimationCurve", &Self::useAnimationCurve)
        .Field("animationCurve", &Self::animationCurve)
        .Field("animationCurveScale", &Self::animationCurveScale)
        .Field("backward", &Self::backward)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop);
}

void TweenComponentBase::OnEnable() {
    // Puts the property at its start at once, even when a delay follows or nothing plays
    // automatically.
    TweenUpdate(0);
    if (autoPlay) StartRoutine(PlayAfter(initialDelay, false));
}

void TweenComponentBase::Play(bool reverse) {
    // Also cancels a waiting PlayAfter, so that an old delay cannot restart the tween later.
    StopAllRoutines();
    TweenTiming timing{
        .duration = duration, .easeType = easeType, .scale = animationCurveScale, .unscaledTime = unscaledTime};
    if (useAnimationCurve) timing.animationCurve = animationCurve;
    Tweens::TweenFloat(
        *this, reverse ? 1 : 0, reverse ? 0 : 1, std::move(timing), [this](float value) { TweenUpdate(value); },
        [this] { TweenEnd(); });
}

void TweenComponentBase::TweenEnd() {
    if (loopType == ELoopType::Loop) StartRoutine(PlayAfter(delay, false));
    // The exchange passes the old direction and stores the opposite: from true, the next legs run
    // 1 to 0, then 0 to 1.
    if (loopType == ELoopType::PoingPong) StartRoutine(PlayAfter(delay, std::exchange(backward, !backward)));
}

Routine TweenComponentBase::PlayAfter(float seconds, bool reverse) {
    co_await SecondsOf(unscaledTime, seconds);
    // Play stops all routines, this one included, so it has to come last.
    Play(reverse);
}

}  // namespace Framework::inline Tweening
