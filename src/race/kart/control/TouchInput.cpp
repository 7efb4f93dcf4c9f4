/*
 * Turns fingers and arrow keys into the state of two steering sides. Each update rebuilds the
 * sides from the fingers remembered by id, and the keys are merged in only when the sides are
 * read, so they work without a touch component too. The enabled instance puts itself in a shared
 * slot, where the static reader finds it.
 */
#include "race/kart/control/TouchInput.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "framework/ui/extensions/UIExtensions.h"

namespace ZurazUdez {
namespace {

SideInput WithKey(SideInput side, Key key) {
    // The last value is the finger's hold before the key is merged in, which lets the steering
    // tell a finger from a key.
    return {side.held || Input().IsHeld(key), side.pressed || Input().WasPressed(key), side.held};
}

}  // namespace

const Registered<TouchInput> registered;

SteeringSides TouchInput::Sides() {
    const TouchInput* current = Shared<Ref<TouchInput>>();
    const SteeringSides touched = current ? SteeringSides{current->leftArrow, current->rightArrow} : SteeringSides{};
    return {WithKey(touched.left, Key::Left), WithKey(touched.right, Key::Right)};
}

void TouchInput::OnEnable() {
    Shared<Ref<TouchInput>>() = this;
}

void TouchInput::OnDisable() {
    // Without updates a finger's lifting would go unseen, and its side would still be held on the
    // next enabling.
    leftArrow = rightArrow = {};
    leftID = rightID = std::nullopt;
}

void TouchInput::OnUpdate() {
    leftArrow = rightArrow = {};
    for (const Touch& touch : Input().Touches()) {
        if (touch.phase == TouchPhase::Began) {
            // It presses the button beneath it instead, and so holds no side until it is lifted.
            if (EventSystemExtensions::IsPointerOverUIObject(touch.position)) continue;
            // On a screen 1000 wide, x = 500 still belongs to the left half.
            const bool isRight = touch.position.x > Shared<Screen>().size.x / 2;
            (isRight ? rightID : leftID) = touch.finger;
            (isRight ? rightArrow : leftArrow).pressed = true;
        } else if (touch.phase == TouchPhase::Ended) {
            // Only the finger that holds a side frees it: if 1 and then 2 come down on the left,
            // lifting 1 changes nothing, and lifting 2 lets go.
            if (rightID == touch.finger) rightID.reset();
            if (leftID == touch.finger) leftID.reset();
        }
    }
    leftArrow.held = leftID.has_value();
    rightArrow.held = rightID.has_value();
}

}  // namespace ZurazUdez
