/*
 * Registers the group and lets its opacity and its two touch switches be set by field name.
 */
#include "engine/ui/CanvasGroup.h"

namespace Engine {

const Registered<CanvasGroup> registered;

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

}  // namespace Engine
