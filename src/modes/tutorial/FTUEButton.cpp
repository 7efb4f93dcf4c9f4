#include "modes/tutorial/FTUEButton.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/Panel.h"

namespace ZurazUdez {

const Registered<FTUEButton> registered;

void FTUEButton::Describe(Schema<FTUEButton>& schema) {
    schema.Required("buttonName", &FTUEButton::buttonName)
        .Field("isToggle", &FTUEButton::isToggle)
        .Field("audioClip", &FTUEButton::audioClip);
}

void FTUEButton::OnPointerClick(const PointerEvent&) {
    Log::Debug("Looking for button: {}", buttonName);
    const SceneObject* target = FindObject(buttonName);
    if (!target) return Log::Warning("Button gameObject: {} not found!", buttonName);
    if (Press(*target)) Object().GetComponentInParent<Panel>()->Hide();
}

bool FTUEButton::Press(const SceneObject& target) {
    if (isToggle) {
        auto* toggle = target.GetComponentInChildren<Toggle>();
        toggle ? toggle->SetIsOn(true) : Log::Warning("Toggle component not found!");
        return toggle;
    }
    auto* button = target.GetComponentInChildren<Button>();
    if (!button) {
        Log::Warning("Button component not found!");
        return false;
    }
    if (audioClip) AudioManager::Instance()->Play2DClip(audioClip);
    button->onClick();
    return true;
}

}  // namespace ZurazUdez
