// Shows a faint mark under each of the first five fingers.
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "framework/general/OptimizedGameObject.h"
#include "framework/general/SDInterpolator.h"

namespace ZurazUdez {

// Gives each finger a smoothed value between hidden and shown, kept at the same index as its
// image. Touches only set the target and the position, and every frame then draws all five images
// from the smoothed values, so a mark goes on fading after its finger has left.
class TocuhFeedbackPanel : public OptimizedGameObject {
public:
    static void Describe(Schema<TocuhFeedbackPanel>& schema) {
        schema.Required("touchFeedbackImages", &TocuhFeedbackPanel::touchFeedbackImages);
    }

private:
    static constexpr int kFingers = 5;
    static constexpr float kSmoothTime = 0.25f;
    static constexpr float kFullAlpha = 0.15f;

    void OnCreate() override { alphas.fill(FloatSDInterpolator(kSmoothTime)); }

    void OnUpdate() override {
        for (const Touch& touch : Input().Touches()) {
            // The finger number is used as an index into both arrays, so a sixth finger must be
            // skipped.
            if (touch.finger >= 0 && touch.finger < kFingers) Follow(touch);
        }
        for (int finger = 0; finger < kFingers; ++finger) {
            const float value = alphas[finger].Value();
            // One value drives opacity and size together: at 0.5 the mark has alpha 0.075 and half
            // its scale.
            touchFeedbackImages[finger]->SetColor({1, 1, 1, kFullAlpha * value});
            touchFeedbackImages[finger]->Pose().SetLocalScale(value);
        }
    }

    void Follow(const Touch& touch) {
        if (touch.phase == TouchPhase::Began) alphas[touch.finger].targetValue = 1;
        if (touch.phase == TouchPhase::Ended) alphas[touch.finger].targetValue = 0;
        // The end of a touch doesn't move the mark, which shrinks where it last was.
        if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
            // Touches come in screen coordinates, while the images are placed in this object's own
            // space.
            const Vec2 point = RectTransform::Of(Object()).ScreenToLocal(touch.position);
            touchFeedbackImages[touch.finger]->Pose().SetLocalPosition(Vec3(point, 0));
        }
    }

    std::array<Ref<Image>, kFingers> touchFeedbackImages;
    std::array<FloatSDInterpolator, kFingers> alphas;
};

const Registered<TocuhFeedbackPanel> registered;

}  // namespace ZurazUdez
