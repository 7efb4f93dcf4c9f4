/*
 * Works out one frame's command from the two sides and from what it remembers between frames: the
 * last presses, the side that began a drift, the inversion and the lean. Presses come first, then
 * releases, then held sides, so a drift that starts or stops in this frame already counts for its
 * turn.
 */
#include "race/kart/control/TwoThumbSteering.h"

namespace ZurazUdez {
namespace {

// Steering against a drift only widens it.
constexpr float kCounterSteerStrength = 0.75f;

}  // namespace

SteeringCommand TwoThumbSteering::Advance(const SteeringSides& sides, bool inverted, float realTime, float deltaTime) {
    const std::array bothSides{std::tuple(1.f, sides.right, &lastRightPressTime),
                               std::tuple(-1.f, sides.left, &lastLeftPressTime)};
    SteeringCommand command;
    for (const auto& [side, input, lastPressTime] : bothSides) {
        if (!input.pressed) continue;
        // Taken over only on a press, so a side that is already held does not flip when the
        // inversion begins or ends.
        appliedInvert = inverted ? -1 : 1;
        // Presses at 5.0 and 5.2 start a drift, those at 5.0 and 5.25 do not. The times begin at
        // minus infinity, so a first press cannot pass for a second.
        if (realTime - *lastPressTime < kDoubleTapSeconds && inputThatStartedDrifting == 0) {
            command.startDrift = side * appliedInvert;
            // Keeps the side pressed, not the inverted direction, because the release is matched
            // against the side.
            inputThatStartedDrifting = side;
        }
        *lastPressTime = realTime;
    }
    for (const auto& [side, input, lastPressTime] : bothSides) {
        if (inputThatStartedDrifting == side && !input.held) {
            command.stopDrift = true;
            inputThatStartedDrifting = 0;
        }
    }
    for (const auto& [side, input, lastPressTime] : bothSides) {
        if (!input.held) continue;
        // In a drift from the right side, the left key turns by -7.5 instead of -10; with both
        // held, the sum is 10 - 7.5 = 2.5.
        const bool isEased = inputThatStartedDrifting == -side && !(touchCountersDriftsFully && input.touched);
        const float directionStr = side * (isEased ? kCounterSteerStrength : 1);
        command.turn += directionStr * CONTROL_SENSITIVITY * appliedInvert;
        inputIntensity = Lerp(inputIntensity, side, deltaTime);
    }
    if (!sides.left.held && !sides.right.held) inputIntensity = Lerp(inputIntensity, 0, deltaTime);
    command.lean = inputIntensity;
    return command;
}

}  // namespace ZurazUdez
