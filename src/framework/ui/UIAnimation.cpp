/*
 * Moves one element between a captured in pose and an out pose set by its fields. Play tweens a
 * weight, UpdateDelegate applies it to pose, colour and alpha, and ApplyPose records it in
 * posedAt. That record decides when the in pose may be read from the element: before the first
 * pose is applied, or while it stands at 1.
 */
#include "framework/ui/UIAnimation.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "framework/tweening/Tweens.h"

namespace Framework::inline UI {

const Registered<UIAnimation> registered;

void UIAnimation::Describe(Schema<UIAnimation>& schema) {
    schema.Field("outOffset", &UIAnimation::outOffset)
        .Field("outRotation", &UIAnimation::outRotation)
        .Field("outScale", &UIAnimation::outScale)
        .Field("outColor", &UIAnimation::outColor)
        .Field("outCanvasGroupAlpha", &UIAnimation::outCanvasGroupAlpha)
        .Field("delay", &UIAnimation::delay)
        .Field("inDuration", &UIAnimation::inDuration)
        .Field("inEaseType", &UIAnimation::inEaseType)
        .Field("startsOut", &UIAnimation::startsOut)
        .Field("unscaledTime", &UIAnimation::unscaledTime)
        .Field("ignoreUIAnimator", &UIAnimation::ignoreUIAnimator)
        .Field("animateColor", &UIAnimation::animateColor)
        .Field("animateAlpha", &UIAnimation::animateAlpha)
        .Method("Animate", &UIAnimation::Animate)
        .Method("ForceReset", &UIAnimation::ForceReset);
}

void UIAnimation::Initialize() {
    // Nested animators each initialise it, and the second must not take the out pose for the in pose.
    if (posedAt.value_or(1) == 1) CaptureInPose();
    UpdateDelegate(startsOut ? 0 : 1);
}

void UIAnimation::CaptureInPose() {
    inPosition = RectTransform::Of(Object()).AnchoredPosition();
    // A tilt of -5 degrees reads back as 355, which would be a whole turn from 0.
    const Vec3 angles = Pose().LocalEulerAngles();
    inRotation = {DeltaAngle(0, angles.x), DeltaAngle(0, angles.y), DeltaAngle(0, angles.z)};
    inScale = Pose().LocalScale();
    if (const Graphic* graphic = CachedGraphic()) inColor = graphic->GetColor();
    if (const auto* group = GetComponent<CanvasGroup>()) inCanvasGroupAlpha = group->alpha;
}

void UIAnimation::UpdateDelegate(float value) {
    // The pose goes first because its first use captures the in values. Were the colour set before
    // it, a blended colour would be taken for the in colour.
    ApplyPose(value);
    if (Graphic* graphic = CachedGraphic(); graphic && animateColor) graphic->SetColor(Lerp(outColor, inColor, value));
    if (auto* group = GetComponent<CanvasGroup>(); group && animateAlpha) {
        group->alpha = Lerp(outCanvasGroupAlpha, inCanvasGroupAlpha, value);
    }
}

void UIAnimation::ApplyPose(float value) {
    // This tests for an empty optional, not for a weight of 0, so an element that is out is not
    // captured again.
    if (!std::exchange(posedAt, value)) CaptureInPose();
    // With an outOffset of 100, a weight of 0.25 leaves 75 of it, and an overshoot to 1.1 goes 10
    // past the in position.
    CachedRectTransform()->SetAnchoredPosition(inPosition + outOffset * (1 - value));
    Pose().SetLocalEulerAngles(LerpUnclamped(outRotation, inRotation, value));
    Pose().SetLocalScale(LerpUnclamped(outScale, inScale, value));
}

void UIAnimation::Animate(bool reverse) {
    if (!reverse) InAction();
    // A UIAnimator does not come through here. It calls Play itself and passes OutAction for both
    // directions.
    Play(reverse, 0, reverse ? InAction : OutAction);
}

void UIAnimation::ForceReset(bool inPos) {
    // A run in progress is not stopped, and its next step sets the pose again.
    ApplyPose(inPos ? 1 : 0);
}

RoutineHandle UIAnimation::Play(bool reverse, float extraDelay, Signal<> end) {
    // Only the ends are swapped, so the ease still follows time: one that slows towards the end
    // does so in reverse too.
    return Tweens::TweenFloat(
        *this, reverse ? 1 : 0, reverse ? 0 : 1,
        {.duration = inDuration, .easeType = inEaseType, .delay = delay + extraDelay, .unscaledTime = unscaledTime},
        [this](float value) { UpdateDelegate(value); }, std::move(end));
}

}  // namespace Framework::inline UI
