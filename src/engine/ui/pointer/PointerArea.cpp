/*
 * Forwards pointer calls to signals that content can bind.
 */
#include "engine/ui/pointer/PointerArea.h"

namespace Engine {

const Registered<PointerArea> registered;

void PointerArea::Describe(Schema<PointerArea>& schema) {
    schema.Field("onDown", &PointerArea::onDown)
        .Field("onUp", &PointerArea::onUp)
        .Field("onDrag", &PointerArea::onDrag);
}

void PointerArea::Raise(const BoundSignal<PointerArea*>& signal, const PointerEvent& event) {
    // Stored before the signal, so that listeners find the current event.
    lastEvent = event;
    signal(this);
}

}  // namespace Engine
