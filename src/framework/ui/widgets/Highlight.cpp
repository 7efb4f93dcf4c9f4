/*
 * Apply puts a fresh component on the object, OnStart runs its tween from 1.5 times the size down
 * to 1, and the tween's end takes the component off again.
 */
#include "framework/ui/widgets/Highlight.h"

#include "framework/tweening/Tweens.h"

namespace Framework::inline UI {

const Registered<Highlight> registered;

void Highlight::Describe(Schema<Highlight>& schema) {
    schema.Field("amplitude", &Highlight::amplitude)
        .Field("duration", &Highlight::duration)
        .Field("delay", &Highlight::delay);
}

void Highlight::Apply(SceneObject& object, float amplitude, float duration, float delay) {
    // Removed at once, so that the old pulse and the new one are not on the object together.
    if (auto* running = object.GetComponent<Highlight>()) DestroyComponentNow(running);
    auto& highlight = object.AddComponent<Highlight>();
    // OnStart reads the duration and delay, so they must be in place before it runs.
    highlight.amplitude = amplitude;
    highlight.duration = duration;
    highlight.delay = delay;
}

void Highlight::OnStart() {
    constexpr float kStartScale = 1.5f;
    Tweens::TweenFloat(
        *this, kStartScale, 1, {.duration = duration, .easeType = EEaseType::EaseOutBounce, .delay = delay},
        [this](float scale) { Pose().SetLocalScale(scale); }, [this] { DestroyComponent(this); });
}

}  // namespace Framework::inline UI
