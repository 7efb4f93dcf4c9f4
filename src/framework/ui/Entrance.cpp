/*
 * Moves an element by differences, so its resting position is never stored. OnEnable applies 0 and
 * tweens to 1, and a disable applies 1 from wherever the tween had got to.
 */
#include "framework/ui/Entrance.h"

#include "engine/ui/RectTransform.h"
#include "framework/tweening/Tweens.h"

namespace Framework::inline UI {

const Registered<Entrance> registered;

void Entrance::Describe(Schema<Entrance>& schema) {
    schema.Field("offset", &Entrance::offset)
        .Field("scale", &Entrance::scale)
        .Field("delay", &Entrance::delay)
        .Field("duration", &Entrance::duration)
        // So that a copy made on the way still ends in the right place.
        .Field("progress", &Entrance::progress)
        .Field("restingScale", &Entrance::restingScale);
}

void Entrance::OnEnable() {
    RectTransform::Of(Object());
    // Below 1 the element is still on its way and its scale a passing one, so the stored
    // restingScale stands.
    if (progress == 1) restingScale = Pose().LocalScale();
    Apply(0);
    Tweens::TweenFloat(*this, 0, 1,
                       {.duration = duration, .easeType = EEaseType::EaseOutBack, .delay = delay, .unscaledTime = true},
                       [this](float value) { Apply(value); });
}

void Entrance::Apply(float value) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect || value == progress) return;
    // The exchange yields the old progress. With an offset of 100, going from 1 to 0 adds 100,
    // then 0 to 0.25 adds -25 and leaves 75.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + offset * (std::exchange(progress, value) - value));
    if (scale != 1) Pose().SetLocalScale(restingScale * LerpUnclamped(scale, 1, value));
}

}  // namespace Framework::inline UI
