#include "engine/ui/controls/Button.h"

namespace Engine {

const Registered<Button> registered;

void Button::Describe(Schema<Button>& schema) {
    schema.Inherit<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}

}  // namespace Engine
