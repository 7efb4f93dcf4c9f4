/*
 * Describes the fields of the transform tweens and turns a weight into a local pose. Each Describe
 * adds its own class's fields to the inherited ones, and TweenTransform likewise adds a position
 * to the turn and scale that its base applies.
 */
#include "framework/tweening/TweenComponents.h"

namespace Framework::inline Tweening {

const Registered<TweenPosition, TweenRotation, TweenScale, TweenTransform> registered;

void VectorTween::Describe(Schema<VectorTween>& schema) {
    schema.Inherit<TweenComponentBase>().Field("from", &VectorTween::from).Field("to", &VectorTween::to);
}

void TurnAndScaleTween::Describe(Schema<TurnAndScaleTween>& schema) {
    schema.Inherit<TweenComponentBase>()
        .Field("fromRotation", &TurnAndScaleTween::fromRotation)
        .Field("toRotation", &TurnAndScaleTween::toRotation)
        .Field("fromScale", &TurnAndScaleTween::fromScale)
        .Field("toScale", &TurnAndScaleTween::toScale);
}

void TurnAndScaleTween::TweenUpdate(float value) {
    // The angles blend as plain numbers: from 0 to 720, a weight of 0.25 gives 180, half a turn.
    Pose().SetLocalEulerAngles(Lerp(fromRotation, toRotation, value));
    Pose().SetLocalScale(Lerp(fromScale, toScale, value));
}

void TweenTransform::Describe(Schema<TweenTransform>& schema) {
    schema.Inherit<TurnAndScaleTween>()
        .Field("fromPosition", &TweenTransform::fromPosition)
        .Field("toPosition", &TweenTransform::toPosition);
}

void TweenTransform::TweenUpdate(float value) {
    Pose().SetLocalPosition(Lerp(fromPosition, toPosition, value));
    // The qualified name matters, since a plain TweenUpdate(value) would call this override again
    // without end.
    TurnAndScaleTween::TweenUpdate(value);
}

}  // namespace Framework::inline Tweening
