#include "modes/tutorial/FTUEButton.h"

#include "engine/input/Input.h"
#include "engine/ui/Queries.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/Panel.h"

namespace ZurazUdez {
namespace {

const Registered<FTUEButton> registered;

}  // namespace

void FTUEButton::Describe(Schema<FTUEButton>& schema) {
    schema.Required("buttonName", &FTUEButton::buttonName)
        .Field("isToggle", &FTUEButton::isToggle)
        .Field("audioClip", &FTUEButton::audioClip)
        .Required("spot", &FTUEButton::spot)
        .Required("cue", &FTUEButton::cue);
    schema.Method("PressControl", &FTUEButton::PressControl);
}

// The hint lies over the screen that it speaks of. Were the back key to close that screen, the hints after this one
// would point at nothing, and their lesson would end without what it teaches; nor does the key press the control for
// the player. Return closes a hint that only explains, as a tap does.
void FTUEButton::OnUpdate() {
    if (Input().WasPressed(Key::Escape) && TapPoint(Object())) Input().ConsumePress(Key::Escape);
    if (Input().WasPressed(Key::Return) && !HasControl() && TapPoint(Object())) {
        Input().ConsumePress(Key::Return);
        Close();
    }
}

// After the screens beneath have moved and laid themselves out.
void FTUEButton::OnLateUpdate() {
    Selectable* control = Control();
    spot->Object().SetActive(control != nullptr);
    cue->SetActive(control == nullptr);
    if (!control) return;
    if (!std::exchange(revealed, true)) ScrollIntoView(control->Object());
    RectTransform& self = RectTransform::Of(Object());
    const Rect box = RectTransform::Of(control->Object()).BoxIn(self.Pose());
    spot->SetSize(box.Size());
    spot->SetAnchoredPosition(box.Center() - self.LocalRect().Center());
}

void FTUEButton::OnPointerClick(const PointerEvent&) {
    if (!HasControl()) Close();
}

void FTUEButton::PressControl() {
    const SceneObject* target = FindTarget();
    if (!target) return;
    pressedControl = Press(*target);
    Close();
}

bool FTUEButton::HasControl() const {
    return Control() != nullptr;
}

Selectable* FTUEButton::Control() const {
    const SceneObject* target = FindTarget();
    if (!target) return nullptr;
    Selectable* control = isToggle ? static_cast<Selectable*>(target->GetComponentInChildren<Toggle>())
                                   : target->GetComponentInChildren<Button>();
    return control && control->IsInteractable() && control->Object().IsActive() ? control : nullptr;
}

// "Tile/Part" names the active object "Tile" and, of its children at any depth, the active one named "Part".
SceneObject* FTUEButton::FindTarget() const {
    if (SceneObject* control = chosen.Get()) return control->IsActive() ? control : nullptr;
    if (buttonName.empty()) return nullptr;
    const auto slash = buttonName.find('/');
    SceneObject* found = FindObject(std::string_view(buttonName).substr(0, slash));
    if (!found || slash == std::string::npos) return found;
    found = found->FindDescendant(std::string_view(buttonName).substr(slash + 1));
    return found && found->IsActive() ? found : nullptr;
}

bool FTUEButton::Press(const SceneObject& target) {
    Log::Debug("Looking for button: {}", buttonName);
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

void FTUEButton::Close() {
    if (Panel* hint = Object().GetComponentInParent<Panel>()) hint->Hide();
}

}  // namespace ZurazUdez
