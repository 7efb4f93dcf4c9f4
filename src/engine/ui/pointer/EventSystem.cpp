/*
 * Follows each finger from press to lift. ReadInput updates the finger's event and passes it to
 * Press, Move and Lift, which find their targets by casting onto the shown elements and climbing
 * to the nearest object with a suitable handler. The Finger record carries the hit, pressed and
 * dragged objects from one frame to the next. Send delivers each call to all the enabled handlers
 * of one object.
 */
#include "engine/ui/pointer/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

// In canvas units: a finger that moves less is still tapping.
constexpr float kDragThreshold = 12;

constexpr auto kAny = [](const auto&) { return true; };

template <class Handler>
bool HasHandler(const SceneObject& object, auto accepts) {
    // Disabled components do not count, so the search in NearestWith climbs past an object whose
    // handlers are all disabled.
    return std::ranges::any_of(object.Components(), [&](Component* component) {
        const Handler* handler = component->IsActiveAndEnabled() ? As<Handler>(*component) : nullptr;
        return handler && accepts(*handler);
    });
}

template <class Handler>
SceneObject* NearestWith(const SceneObject* object, auto accepts) {
    while (object && !HasHandler<Handler>(*object, accepts)) object = object->Parent();
    return const_cast<SceneObject*>(object);
}

template <class Handler, class Parameter, class Value>
void Send(SceneObject* object, void (Handler::*method)(Parameter), const Value& value) {
    if (!object) return;
    // A copy, for a handler may add or destroy components.
    for (Component* component : std::vector(object->Components())) {
        // Checked again for each component, because a handler called earlier in this loop may have
        // destroyed or disabled it.
        Handler* handler =
            !component->IsDestroyed() && component->IsActiveAndEnabled() ? As<Handler>(*component) : nullptr;
        if (handler) component->Guarded([&] { (handler->*method)(value); });
    }
}

// Without a graphic, a control is touched by its bare rectangle.
bool StopsFinger(const ShownElement& element, Vec2 point) {
    if (!element.touchable || (element.graphic && !element.graphic->raycastTarget) || !element.Contains(point))
        return false;
    const SceneObject& object = *element.object;
    const auto refuses = [&](const RaycastFilter& filter) { return !filter.IsRaycastLocationValid(point); };
    // One refusing filter is enough to let the touch through to the elements below.
    if (HasHandler<RaycastFilter>(object, refuses)) return false;
    // A wheel handler alone does not make a bare rectangle stop fingers.
    return element.graphic || HasHandler<PressHandler>(object, kAny) || HasHandler<DragHandler>(object, kAny);
}

}  // namespace

SceneObject* Raycast(std::span<const ShownElement> shown, Vec2 screenPoint) {
    // Searched from the back, where the topmost elements are.
    const auto hit = std::find_if(shown.rbegin(), shown.rend(),
                                  [&](const ShownElement& element) { return StopsFinger(element, screenPoint); });
    return hit == shown.rend() ? nullptr : hit->object;
}

SceneObject* Raycast(Vec2 screenPoint) {
    return Raycast(ShownOnScreen(), screenPoint);
}

SceneObject* PressTarget(const SceneObject* hit) {
    return NearestWith<PressHandler>(hit, kAny);
}

EventSystem::EventSystem() {
    Input();
}

void EventSystem::ReadInput() {
    for (const Touch& touch : Input().Touches()) {
        Finger& finger = fingers[touch.finger];
        // A new touch starts from a fresh record, so nothing is left of an earlier one with the
        // same number.
        if (touch.phase == TouchPhase::Began) finger = {.event = {.pressPosition = touch.position}};
        finger.event.position = touch.position;
        finger.event.delta = touch.delta;

        if (touch.phase == TouchPhase::Began) Press(finger);
        // Before Lift, so that movement in the last frame can still start a drag and thereby
        // prevent a click.
        if (touch.delta != Vec2(0)) Move(finger);
        if (touch.phase == TouchPhase::Ended) {
            Lift(finger, !touch.interrupted);
            fingers.erase(touch.finger);
        }
    }
    if (const Vec2 notches = Input().Wheel(); notches != Vec2(0)) {
        Send(NearestWith<WheelHandler>(Raycast(Input().PointerPosition()), kAny), &WheelHandler::OnWheel, notches);
    }
}

void EventSystem::Press(Finger& finger) {
    finger.hit = Raycast(finger.event.position);
    finger.pressed = PressTarget(finger.hit);
    Send(finger.pressed, &PressHandler::OnPointerDown, finger.event);
}

void EventSystem::Move(Finger& finger) {
    const Vec2 travel = finger.event.position - finger.event.pressPosition;
    // Entered once per touch: a drag that nobody accepts at this moment is not offered again. At a
    // scale factor of 2 the finger has to travel more than 24 pixels.
    if (!finger.hasLeftItsPlace && Length(travel) > kDragThreshold * Canvas::ScaleFactor()) {
        finger.hasLeftItsPlace = true;
        finger.dragged =
            NearestWith<DragHandler>(finger.hit, [&](const auto& handler) { return handler.AcceptsDrag(travel); });
        // The pressed object loses the finger and, being forgotten, gets no second OnPointerUp and
        // no click from Lift.
        if (finger.dragged && finger.dragged != finger.pressed) {
            Send(std::exchange(finger.pressed, nullptr), &PressHandler::OnPointerUp, finger.event);
        }
        Send(finger.dragged, &DragHandler::OnBeginDrag, finger.event);
    }
    Send(finger.dragged, &DragHandler::OnDrag, finger.event);
}

void EventSystem::Lift(Finger& finger, bool mayClick) {
    // Decided before OnPointerUp is sent, as its handlers may change what lies under the finger. A
    // finger that wandered without dragging anything still clicks if it ends over the same target.
    const bool clicks =
        mayClick && finger.pressed && !finger.dragged && PressTarget(Raycast(finger.event.position)) == finger.pressed;
    Send(finger.pressed, &PressHandler::OnPointerUp, finger.event);
    if (clicks) Send(finger.pressed, &PressHandler::OnPointerClick, finger.event);
    Send(finger.dragged, &DragHandler::OnEndDrag, finger.event);
}

}  // namespace Engine
