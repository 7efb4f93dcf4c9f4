// The base of the controls. While pressed it sinks, with all that is on it; while disabled it turns grey.
// Its face is the graphic on its own object.
#pragma once

#include "engine/scene/BoundSignal.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {

class Selectable : public UiElement, public PressHandler {
public:
    static void Describe(Schema<Selectable>& schema);

    // False also while it is disabled as a component, or a canvas group above it is not interactable.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

    float Sink() const { return pressed && interactable ? pressDepth : 0; }
    bool LooksDisabled() const { return !interactable && greyWhenDisabled && !disabledColor; }
    virtual Color FaceColor(Color own) const;

    void OnPointerDown(const PointerEvent&) override { pressed = IsInteractable(); }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void OnDisable() override { pressed = false; }

    float pressDepth = 0;
    bool greyWhenDisabled = true;
    // The face's colour in place of the grey: for a tab that is disabled because it is the chosen one.
    std::optional<Color> disabledColor;

private:
    bool interactable = true;
    bool pressed = false;
};

}  // namespace Engine
