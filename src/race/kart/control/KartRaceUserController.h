// Lets the player drive from the start signal to the finish, and then drives the kart on along the gates.
#pragma once

#include "race/kart/control/KartRaceControllerBase.h"
#include "race/kart/control/PlayerControls.h"

namespace ZurazUdez {

class KartRaceUserController final : public KartRaceControllerBase {
public:
    // Set while an item confuses the player.
    bool invertControls = false;
    // Set by the tutorial.
    bool lockControls = false;

private:
    void OnUpdate() override;
    void DriveOnAfterFinish();

    PlayerControls controls;
    bool hasTakenOver = false;
};

}  // namespace ZurazUdez
