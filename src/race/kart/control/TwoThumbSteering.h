// The rule that turns a left and a right side into driving: a held side turns that way, and a double tap starts a
// drift that lasts until that side is let go. The race's and the arena's controllers both steer by it.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/math/Scalar.h"

namespace ZurazUdez {

struct SideInput {
    bool held = false;
    // In this frame.
    bool pressed = false;
    // By a finger, whether or not a key holds it too.
    bool touched = false;
};

struct SteeringSides {
    SideInput left, right;
};

struct SteeringCommand {
    // Degrees to the right of the kart's present heading.
    float turn = 0;
    // The driver's lean, -1 to 1.
    float lean = 0;
    // The side to start a drift to, -1 or 1; 0 for none.
    float startDrift = 0;
    bool stopDrift = false;
};

class TwoThumbSteering {
public:
    static constexpr float CONTROL_SENSITIVITY = 10;
    static constexpr float kDoubleTapSeconds = 0.25f;

    // Whether a finger steers against a drift as hard as it steers at any other time, as in the arena; a key always
    // steers against one more gently.
    explicit TwoThumbSteering(bool touchCountersDriftsFully = false)
        : touchCountersDriftsFully(touchCountersDriftsFully) {}

    // Once a frame. `realTime` is the unscaled clock; `inverted` swaps the sides from the next press on.
    SteeringCommand Advance(const SteeringSides& sides, bool inverted, float realTime, float deltaTime);

private:
    bool touchCountersDriftsFully;
    float lastLeftPressTime = -kInfinity;
    float lastRightPressTime = -kInfinity;
    // The side whose double tap started the drift, -1 or 1, whichever way the kart then turned; 0 for none.
    float inputThatStartedDrifting = 0;
    float appliedInvert = 1;
    float inputIntensity = 0;
};

}  // namespace ZurazUdez
