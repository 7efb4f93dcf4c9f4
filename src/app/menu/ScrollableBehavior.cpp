// Scrolls the view on this object by itself, from top to bottom, over and over.
#include "engine/Vocabulary.h"
#include "engine/ui/controls/ScrollView.h"

namespace ZurazUdez {

// Drives the scroll view's normalized position, where 1 is the top and 0 the bottom, from a single
// endless routine. Enabling the object returns the view to the top and starts the routine, unless
// isStatic leaves that to a call of StartMovement.
class ScrollableBehavior : public Component {
public:
    static void Describe(Schema<ScrollableBehavior>& schema) {
        schema.Field("isStatic", &ScrollableBehavior::isStatic)
            .Method("StartMovement", &ScrollableBehavior::StartMovement);
    }

    void StartMovement() {
        // Two routines would both set the position, so the earlier one ends first.
        scrolling.Stop();
        scrolling = StartRoutine(Scroll());
    }

private:
    static constexpr float kSecondsAtTop = 1, kSecondsAtBottom = 0.5f;
    // A full pass takes 1 / 0.05 = 20 seconds, and with both pauses a round lasts about 21.5.
    static constexpr float kSharePerSecond = 0.05f;

    void OnEnable() override {
        scrollRect = &RequireComponent<ScrollView>();
        scrollRect->SetVerticalNormalizedPosition(1);
        if (!isStatic) StartMovement();
    }

    Routine Scroll() {
        scrollRect->vertical = false;
        for (;;) {
            scrollRect->SetVerticalNormalizedPosition(1);
            co_await Seconds(kSecondsAtTop);
            for (float alpha = 0; alpha < 1; alpha += Time::Delta() * kSharePerSecond) {
                scrollRect->SetVerticalNormalizedPosition(1 - alpha);
                co_await NextFrame();
            }
            co_await Seconds(kSecondsAtBottom);
        }
    }

    bool isStatic = false;
    Ref<ScrollView> scrollRect;
    RoutineHandle scrolling;
};

const Registered<ScrollableBehavior> registered;

}  // namespace ZurazUdez
