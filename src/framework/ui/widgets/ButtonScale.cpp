/*
 * Runs one short scaling routine at a time, towards the pressed or the resting scale, and only
 * while the control accepts input.
 */
#include "framework/ui/widgets/ButtonScale.h"

#include "engine/ui/controls/Selectable.h"

namespace Framework::inline UI {

const Registered<ButtonScale> registered;

void ButtonScale::Describe(Schema<ButtonScale>& schema) {
    schema.Field("targetTransform", &ButtonScale::targetTransform)
        .Field("from", &ButtonScale::from)
        .Field("to", &ButtonScale::to);
}

void ButtonScale::ScaleTowards(Vec3 scale) {
    const auto* control = GetComponent<Selectable>();
    if (!control || !control->IsInteractable()) return;
    // Without this, a quick release would leave two routines setting the same scale.
    StopAllRoutines();
    StartRoutine(Scale(scale));
}

Routine ButtonScale::Scale(Vec3 scale) {
    constexpr float kSeconds = 0.125f;
    // Starting from the current scale lets a release halfway through shrink without a jump.
    const Vec3 start = Target().LocalScale();
    for (float time = Time::RealDelta(); time < kSeconds; time += Time::RealDelta()) {
        Target().SetLocalScale(Lerp(start, scale, SmoothStep(time / kSeconds)));
        co_await NextFrame();
    }
    // The loop ends before the full time is reached, so the exact scale is set here.
    Target().SetLocalScale(scale);
}

}  // namespace Framework::inline UI
