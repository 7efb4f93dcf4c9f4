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
    static void Describe(Schema<FTUEButton>& schema);

    // While the control is missing, the hint stays.
    void OnPointerClick(const PointerEvent&) override;

    // An active object that is the control, or has it below it.
    std::string buttonName;
    bool isToggle = false;

private:
    bool Press(const SceneObject& target);

    std::shared_ptr<AudioClip> audioClip;
};

}  // namespace ZurazUdez
