// Fades all the elements below it, and can keep fingers off them. What has faded out cannot be touched.
#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

class CanvasGroup : public UiElement {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float alpha = 1;
    // When false, its controls still take touches but do nothing.
    bool interactable = true;
    // When false, touches pass through to what lies behind.
    bool blocksRaycasts = true;
};

}  // namespace Engine
