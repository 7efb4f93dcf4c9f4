/*
 * Keeps a toggle's state, the objects that show it and the other members of its group in step.
 * Switching goes through Set, which turns the others off when one goes on; going off affects no
 * other member, so the calls do not circle.
 */
#include "engine/ui/controls/Toggle.h"

namespace Engine {

const Registered<Toggle, ToggleGroup> registered;

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) {
    schema.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto on = std::ranges::find_if(members, [](const Toggle* member) { return member && member->IsOn(); });
    return on == members.end() ? nullptr : on->Get();
}

void ToggleGroup::SetAllTogglesOff() {
    // A copy, because a handler may move a toggle to another group and so change the list.
    for (Toggle* member : std::vector(members)) {
        if (member) member->SetIsOn(false);
    }
}

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Inherit<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("group", &Toggle::group)
        .Field("whenOn", &Toggle::whenOn)
        .Field("whenOff", &Toggle::whenOff)
        .Field("onColor", &Toggle::onColor)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    // The group does not list this toggle until now. If several members start on, the one created
    // last stays on.
    SetGroup(group);
    ShowState();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // Removing before adding leaves a single entry when a toggle joins the same group again. Null
    // entries go as well.
    if (group) std::erase_if(group->members, [&](const Toggle* member) { return !member || member == this; });
    group = newGroup;
    if (group) group->members.emplace_back(this);
    if (isOn) SwitchOthersOff(true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (IsInteractable() && !mustStayOn) SetIsOn(!isOn);
}

void Toggle::Set(bool on, bool notify) {
    // The state changes before anyone is notified, and the others' signals come before this one's.
    if (std::exchange(isOn, on) == on) return;
    if (on) SwitchOthersOff(notify);
    ShowState();
    if (notify) onValueChanged(on);
}

void Toggle::SwitchOthersOff(bool notify) {
    if (!group) return;
    for (Toggle* other : std::vector(group->members)) {
        if (other && other != this) other->Set(false, notify);
    }
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace Engine
