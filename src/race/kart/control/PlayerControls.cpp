/*
 * Passes the sides held in this frame through the steering rule and carries the resulting command
 * out on the kart. Drive and LetGo share one steering object, so a drift that began under the
 * first is ended by the second.
 */
#include "race/kart/control/PlayerControls.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "framework/events/EventManager.h"
#include "race/items/PowerUpButton.h"
#include "race/kart/BaseKart.h"
#include "race/kart/control/TouchInput.h"

namespace ZurazUdez {

void PlayerControls::Drive(BaseKart& kart, bool inverted) {
    Steer(kart, TouchInput::Sides(), inverted);
    if (Input().WasPressed(Key::Space)) PowerUpButton::PressIfArmed();
    if (Application::IsDeveloperMode() && Input().WasPressed(Key::B)) {
        EventManager::TriggerEvent(EZurazUdezEvent::PlayerHitBarrel, &kart);
    }
}

void PlayerControls::LetGo(BaseKart& kart) {
    // Empty sides count as released, which stops a drift that a double tap started and lets the
    // lean ease back to 0.
    Steer(kart, {}, false);
}

void PlayerControls::Steer(BaseKart& kart, const SteeringSides& sides, bool inverted) {
    // Double taps are timed on the real clock, so a change in the speed of game time does not
    // alter how quickly the player must tap.
    const SteeringCommand command = steering.Advance(sides, inverted, Time::RealNow(), Time::Delta());
    if (command.startDrift != 0) kart.StartDrifting(command.startDrift);
    if (command.stopDrift) kart.StopDrifing();
    // The turn is added to the present heading, so the target stays ahead of the kart and it keeps
    // turning for as long as the side is held.
    kart.SetTargetDirection(AngleAxis(command.turn, kUp) * kart.Forward());
    kart.SetLeaningAnimationIntensity(command.lean);
}

}  // namespace ZurazUdez
