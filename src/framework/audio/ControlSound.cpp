// The sound of a tap on the button or toggle of its object. List it before the control, so that it hears of the tap
// before the control's action can disable or hide it.
#include "engine/ui/controls/Selectable.h"
#include "framework/audio/AudioManager.h"

namespace Framework::inline Audio {

class ControlSound : public Component, public PressHandler {
public:
    static void Describe(Schema<ControlSound>& schema) { schema.Required("clip", &ControlSound::clip); }

    void OnPointerClick(const PointerEvent&) override {
        if (RequireComponent<Selectable>().IsInteractable()) AudioManager::Instance()->Play2DClip(clip);
    }

private:
    std::shared_ptr<AudioClip> clip;
};

const Registered<ControlSound> registered;

}  // namespace Framework::inline Audio
