// Animates one property of its object from content alone: it plays a tween between 0 and 1, by itself or on request,
// once, in a loop or back and forth. Each kind maps that weight onto its property.
#pragma once

#include "framework/general/OptimizedGameObject.h"
#include "framework/tweening/Tweens.h"

namespace Framework::inline Tweening {

enum class ELoopType { None, Loop, PoingPong };

class TweenComponentBase : public OptimizedGameObject {
public:
    static void Describe(Schema<TweenComponentBase>& schema);

    // Starts over at once, also in the middle of a leg.
    virtual void Play(bool reverse = false);
    // The property stays where it is.
    virtual void Stop() { StopAllRoutines(); }

    bool autoPlay = false;
    bool unscaledTime = false;
    // Before an automatic play, of one leg, and between legs.
    float initialDelay = 0, duration = 0.25f, delay = 0;
    EEaseType easeType = EEaseType::Linear;
    ELoopType loopType = ELoopType::None;
    bool useAnimationCurve = false;
    Curve animationCurve;
    float animationCurveScale = 1;

protected:
    void OnEnable() override;
    virtual void TweenUpdate(float /*value*/) {}
    virtual void TweenEnd();

private:
    Routine PlayAfter(float seconds, bool reverse);

    // The direction of the next leg back and forth.
    bool backward = true;
};

}  // namespace Framework::inline Tweening
