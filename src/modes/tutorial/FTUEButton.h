// The spot on a hint that stands for a real control: a tap on it presses that control, and closes the hint.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {
struct AudioClip;
}

namespace ZurazUdez {

class FTUEButton : public Component, public PressHandler {
public:
    // With the back key's shortcuts, before the menu's back stack.
    static constexpr int kOrder = kEngineOrder + 1;

    static void Describe(Schema<FTUEButton>& schema);

    void OnUpdate() override;

    // The hint closes also when the control is missing (offline, or nothing to buy), so that it never traps.
    void OnPointerClick(const PointerEvent&) override;
    // Whether the last tap reached the control.
    bool PressedControl() const { return pressedControl; }

    // An active object that is the control, or has it below it; "Tile/Part" for a part of that name inside it.
    // Empty on a hint that only explains.
    std::string buttonName;
    bool isToggle = false;

private:
    const SceneObject* FindTarget() const;
    bool Press(const SceneObject& target);

    std::shared_ptr<AudioClip> audioClip;
    bool pressedControl = false;
};

}  // namespace ZurazUdez
