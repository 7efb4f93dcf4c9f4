// The interfaces through which a component hears of fingers. A touch goes to the topmost element under it, and from
// there up to the nearest object that has an enabled handler; all the handlers on that object are called.
#pragma once

#include "engine/math/Vector.h"

namespace Engine {

// In pixels from the screen's bottom left corner.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  // since the last frame
    Vec2 pressPosition;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Also when another object takes the finger over for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After OnPointerUp, if the finger was lifted over the object.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    // A drag that is refused goes further up, so that a row can scroll inside a column.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

// Can let a touch pass through its object.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

protected:
    ~RaycastFilter() = default;
};

}  // namespace Engine
