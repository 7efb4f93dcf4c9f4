/*
 * Decides whether a control reacts to the player and which colour its face takes.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Selectable::Describe(Schema<Selectable>& schema) {
    schema.Field("interactable", &Selectable::interactable)
        .Field("pressDepth", &Selectable::pressDepth)
        .Field("greyWhenDisabled", &Selectable::greyWhenDisabled)
        .Field("disabledColor", &Selectable::disabledColor)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        // One blocking group anywhere above is enough; a group that is itself disabled does not
        // block.
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable && IsEnabled();
}

Color Selectable::FaceColor(Color own) const {
    constexpr float kPressedShade = 0.92f;
    // Asks only the control's own flag, so a blocking canvas group does not recolour the face.
    // Without a disabledColor the colour stays, and LooksDisabled reports the grey.
    if (!interactable) return disabledColor.value_or(own);
    return Sink() > 0 ? own.Shaded(kPressedShade) : own;
}

}  // namespace Engine
