// A control that does something when it is tapped.
#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Button : public Selectable {
public:
    static void Describe(Schema<Button>& schema);

    Button() { pressDepth = 5; }

    void OnPointerClick(const PointerEvent&) override;

    // Presses it as a finger would, for a key that stands for a tap: only while it can be pressed and a finger could
    // reach it. Returns whether it was pressed.
    bool PressIfReachable();

    BoundSignal<> onClick;
};

}  // namespace Engine
