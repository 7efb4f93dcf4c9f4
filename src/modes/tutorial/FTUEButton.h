// A hint's way to the real control that it speaks of. A spot lies over that control, where it is, above all of the
// hint, and a press on the spot presses the control and closes the hint; a press elsewhere on the hint does nothing. A
// hint that points at nothing, or whose control is not there, is closed by a tap anywhere, so that it never traps.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {
struct AudioClip;
class RectTransform;
class Selectable;
}  // namespace Engine

namespace ZurazUdez {

class FTUEButton : public Component, public PressHandler {
public:
    // With the back key's shortcuts, before the menu's back stack.
    static constexpr int kOrder = kEngineOrder + 1;

    static void Describe(Schema<FTUEButton>& schema);

    void OnPointerClick(const PointerEvent&) override;
    // The spot's press.
    void PressControl();
    // Whether the hint was closed by a press on its control.
    bool PressedControl() const { return pressedControl; }
    // Whether the control that it points at can be pressed now.
    bool HasControl() const;
    // Points at this control, found by the lesson, in place of the one that `buttonName` names.
    void PointAt(SceneObject& control) { chosen = &control; }

    // An active object that is the control, or has it below it; "Tile/Part" for a part of that name inside it.
    // Empty on a hint that only explains.
    std::string buttonName;
    bool isToggle = false;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    // Each showing of the hint starts afresh.
    void OnEnable() override { pressedControl = revealed = false; }

    SceneObject* FindTarget() const;
    // The button or toggle that a finger would press, while it can be pressed.
    Selectable* Control() const;
    bool Press(const SceneObject& target);
    void Close();

    std::shared_ptr<AudioClip> audioClip;
    // Over the control, and only there.
    Ref<RectTransform> spot;
    // "Tap to go on", on a hint that a tap anywhere closes.
    Ref<SceneObject> cue;

    Ref<SceneObject> chosen;
    bool pressedControl = false;
    // Whether the lists that hold the control have been scrolled to it since the hint showed.
    bool revealed = false;
};

}  // namespace ZurazUdez
