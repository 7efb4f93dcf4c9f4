/*
 * Fires `onClick` for a pointer's click or, through `PressIfReachable`, for a key, and in both
 * cases only while the button is interactable.
 */
#include "engine/ui/controls/Button.h"

#include "engine/ui/Queries.h"

namespace Engine {

const Registered<Button> registered;

void Button::Describe(Schema<Button>& schema) {
    schema.Inherit<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}

bool Button::PressIfReachable() {
    if (!IsInteractable() || !TapPoint(Object())) return false;
    onClick();
    return true;
}

}  // namespace Engine
