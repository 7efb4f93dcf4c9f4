/*
 * Fades and scales a disc for each finger. Touches only set a target and a position; a second pass
 * over all the slots applies the smoothed values every frame, so a disc goes on shrinking after
 * its finger has left.
 */
#include "modes/hud/TocuhFeedbackPanel.h"

#include "engine/input/Input.h"

namespace ZurazUdez {
namespace {

const Registered<TocuhFeedbackPanel> registered;

constexpr float kSmoothSeconds = 0.25f, kFullAlpha = 0.15f;

}  // namespace

void TocuhFeedbackPanel::Describe(Schema<TocuhFeedbackPanel>& schema) {
    schema.Required("touchFeedbackImages", &TocuhFeedbackPanel::touchFeedbackImages);
}

void TocuhFeedbackPanel::OnCreate() {
    alphas.fill(FloatSDInterpolator(kSmoothSeconds));
}

void TocuhFeedbackPanel::OnUpdate() {
    for (const Touch& touch : Input().Touches()) {
        // The mouse shares slot 0 with the first finger; a finger numbered 5 or above has no disc.
        const int finger = touch.finger == kMouseFinger ? 0 : touch.finger;
        if (finger < 0 || finger >= kFingers) continue;
        alphas[finger].targetValue = touch.phase == TouchPhase::Ended ? 0 : 1;
        const Vec2 point = RectTransform::Of(Object()).ScreenToLocal(touch.position);
        touchFeedbackImages[finger]->Pose().SetLocalPosition(Vec3(point, 0));
    }
    for (int finger = 0; finger < kFingers; ++finger) {
        const float value = alphas[finger].Value();
        // Halfway through, at 0.5, a disc has half its size and an alpha of 0.075.
        touchFeedbackImages[finger]->SetAlpha(kFullAlpha * value);
        touchFeedbackImages[finger]->Pose().SetLocalScale(value);
    }
}

}  // namespace ZurazUdez
