// A control that is on or off, and the group in which at most one is on.
#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Toggle;

class ToggleGroup : public Component {
public:
    static void Describe(Schema<ToggleGroup>& schema);

    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

    // Whether a tap may switch off the one that is on.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members;
};

class Toggle : public Selectable {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(ToggleGroup* newGroup);

    Color FaceColor(Color own) const override { return Selectable::FaceColor(isOn ? onColor.value_or(own) : own); }
    void OnCreate() override;
    void OnPointerClick(const PointerEvent&) override;

    BoundSignal<bool> onValueChanged;

private:
    void Set(bool on, bool notify);
    void SwitchOthersOff(bool notify);
    void ShowState();

    bool isOn = false;
    Ref<ToggleGroup> group;
    // Each is active only in its state.
    Ref<SceneObject> whenOn, whenOff;
    std::optional<Color> onColor;
};

}  // namespace Engine
