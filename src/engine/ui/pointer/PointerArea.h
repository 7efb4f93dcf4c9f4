// Lets content bind methods to the presses and drags of a rectangle. A method that takes a PointerArea* finds the
// finger in LastEvent().
#pragma once

#include "engine/scene/BoundSignal.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace Engine {

class PointerArea : public UiElement, public PressHandler, public DragHandler {
public:
    static void Describe(Schema<PointerArea>& schema);

    const PointerEvent& LastEvent() const { return lastEvent; }

    void OnPointerDown(const PointerEvent& event) override { Raise(onDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(onUp, event); }
    bool AcceptsDrag(Vec2) const override { return onDrag.HasListeners(); }
    void OnDrag(const PointerEvent& event) override { Raise(onDrag, event); }

    BoundSignal<PointerArea*> onDown, onUp, onDrag;

private:
    void Raise(const BoundSignal<PointerArea*>& signal, const PointerEvent& event);

    PointerEvent lastEvent;
};

}  // namespace Engine
