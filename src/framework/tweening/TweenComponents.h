// The kinds of tween component. The weight is clamped, so an ease that overshoots stops at the ends.
#pragma once

#include "framework/tweening/TweenComponentBase.h"

namespace Framework::inline Tweening {

class VectorTween : public TweenComponentBase {
public:
    static void Describe(Schema<VectorTween>& schema);

    Vec3 from, to;
};

class TweenPosition : public VectorTween {
    void TweenUpdate(float value) override { Pose().SetLocalPosition(Lerp(from, to, value)); }
};

// Angle by angle, so that it can make whole turns.
class TweenRotation : public VectorTween {
    void TweenUpdate(float value) override { Pose().SetLocalEulerAngles(Lerp(from, to, value)); }
};

class TweenScale : public VectorTween {
    void TweenUpdate(float value) override { Pose().SetLocalScale(Lerp(from, to, value)); }
};

class TurnAndScaleTween : public TweenComponentBase {
public:
    static void Describe(Schema<TurnAndScaleTween>& schema);

    Vec3 fromRotation, toRotation;
    Vec3 fromScale{1}, toScale{1};

protected:
    void TweenUpdate(float value) override;
};

class TweenTransform : public TurnAndScaleTween {
public:
    static void Describe(Schema<TweenTransform>& schema);

    Vec3 fromPosition, toPosition;

private:
    void TweenUpdate(float value) override;
};

}  // namespace Framework::inline Tweening
