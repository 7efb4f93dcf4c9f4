// Lets the player drive their own arena kart while the match runs, as in a race, and turn it about with a button.
#pragma once

#include "race/kart/KartBehaviour.h"
#include "race/kart/control/PlayerControls.h"

namespace ZurazUdez::MultiPlayer {

class MultiplayerHUDPanel;

class KartMultiplayerUserController final : public KartBehaviour {
public:
    void UTurn();

    // Swaps left and right.
    bool invertControls = false;

private:
    // Here a finger steers against a drift in full, where a key or a race's controls ease it.
    static constexpr bool kTouchCountersDriftsFully = true;

    void OnCreate() override;
    void OnUpdate() override;
    bool MayDrive() const;
    bool IsPaused() const;

    PlayerControls controls{kTouchCountersDriftsFully};
    Ref<MultiplayerHUDPanel> hud;
};

}  // namespace ZurazUdez::MultiPlayer
