/*
 * Shows 3, 2, 1 and GO, each shrinking from five times its size with a bounce, then clears the
 * label. StartCountDown queues all four tweens at once, staggered by their delays, and the end of
 * each shows the next step.
 */
#include "race/flow/CountDown.h"

#include "engine/ui/Text.h"
#include "framework/tweening/Tweens.h"

namespace ZurazUdez {

const Registered<CountDown> registered;

namespace {

struct Step {
    std::string_view text;
    Color color;
};

// The empty last step gets no tween; it is there to clear the label after GO, four seconds in.
constexpr Step kSteps[] = {{"3", {0.85f, 0.15f, 0.15f}},
                           {"2", {0.85f, 0.5f, 0.15f}},
                           {"1", {0.85f, 0.65f, 0.15f}},
                           {"GO", {0, 0.85f, 0.15f}},
                           {"", {}}};
constexpr float kLandingScale = 5;

}  // namespace

void CountDown::OnCreate() {
    label = &RequireComponent<Text>();
}

void CountDown::OnStart() {
    label->SetText("");
}

void CountDown::StartCountDown() {
    Show(0);
    for (size_t step = 0; step + 1 < std::size(kSteps); ++step) {
        Tweens::TweenFloat(
            *this, kLandingScale, 1,
            {.duration = 1, .easeType = EEaseType::EaseOutBounce, .delay = static_cast<float>(step)},
            [this](float scale) { Pose().SetLocalScale(scale); }, [this, step] { Show(step + 1); });
    }
}

void CountDown::Show(size_t step) {
    label->SetText(std::string(kSteps[step].text));
    label->SetColor(kSteps[step].color);
}

}  // namespace ZurazUdez
