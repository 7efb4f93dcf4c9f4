// Hands the player's thumbs and keys to a kart: steering, drifting and the item key. For the controllers of the race
// and of the arena.
#pragma once

#include "race/kart/control/TwoThumbSteering.h"

namespace ZurazUdez {

class BaseKart;

class PlayerControls {
public:
    explicit PlayerControls(bool touchCountersDriftsFully = false) : steering(touchCountersDriftsFully) {}

    // Once in each frame in which the player may drive.
    void Drive(BaseKart& kart, bool inverted);
    // Instead, in a frame in which the player has let go of the kart: it ends its drift and runs straight on.
    void LetGo(BaseKart& kart);

private:
    void Steer(BaseKart& kart, const SteeringSides& sides, bool inverted);

    TwoThumbSteering steering;
};

}  // namespace ZurazUdez
