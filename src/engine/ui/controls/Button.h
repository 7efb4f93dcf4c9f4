// A control that does something when it is tapped.
#pragma once

#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Button : public Selectable {
public:
    static void Describe(Schema<Button>& schema);

    Button() { pressDepth = 5; }

    void OnPointerClick(const PointerEvent&) override;

    BoundSignal<> onClick;
};

}  // namespace Engine
