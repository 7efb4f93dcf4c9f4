#include "modes/tutorial/FTUEButton.h"

#include "engine/input/Input.h"
#include "engine/ui/Queries.h"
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

// The hint lies over the screen that it speaks of. Were the back key to close that screen, the hints after this one
// would point at nothing, and their lesson would end without what it teaches; it is closed by a tap.
void FTUEButton::OnUpdate() {
    if (Input().WasPressed(Key::Escape) && TapPoint(Object())) Input().ConsumePress(Key::Escape);
}

void FTUEButton::OnPointerClick(const PointerEvent&) {
    const SceneObject* target = nullptr;
    if (!buttonName.empty()) {
        Log::Debug("Looking for button: {}", buttonName);
        target = FindTarget();
        if (!target) Log::Warning("Button gameObject: {} not found!", buttonName);
    }
    pressedControl = target && Press(*target);
    if (Panel* hint = Object().GetComponentInParent<Panel>()) hint->Hide();
}

// "Tile/Part" names the active object "Tile" and, of its children at any depth, the active one named "Part".
const SceneObject* FTUEButton::FindTarget() const {
    const auto slash = buttonName.find('/');
    const SceneObject* found = FindObject(std::string_view(buttonName).substr(0, slash));
    if (!found || slash == std::string::npos) return found;
    found = found->FindDescendant(std::string_view(buttonName).substr(slash + 1));
    return found && found->IsActive() ? found : nullptr;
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
    // A finger could not press it either.
    if (!button->IsInteractable()) return false;
    if (audioClip) AudioManager::Instance()->Play2DClip(audioClip);
    button->onClick();
    return true;
}

}  // namespace ZurazUdez
