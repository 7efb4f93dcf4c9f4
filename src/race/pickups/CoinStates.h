// What a coin does when it is not lying on the road. In each of these it spins fast.
#pragma once

#include "framework/patterns/StateBase.h"
#include "race/pickups/Coin.h"

namespace ZurazUdez {

// Dropped by a kart that was hit: it hops twice while it slides to a place nearby.
class CoinStateDrop : public StateBaseGeneric<Coin> {
private:
    static constexpr float DROP_DURATION = 1, DROP_DISTANCE = 3;
    static constexpr float BOUNCE_COUNT = 2, BOUNCE_DURATION = DROP_DURATION / BOUNCE_COUNT, BOUNCE_HEIGHT = 3;

    void DoEnter() override;
    void DoUpdate() override;
    void DoExit() override;
    void IgnoreDropper(bool ignore);

    Vec3 dropPosition, endPosition;
};

// Taken by a rival: it hops up and shrinks to nothing.
class CoinStateGrab : public StateBaseGeneric<Coin> {
private:
    static constexpr float DURATION = 0.5f, BOUNCE_HEIGHT = 2;

    void DoEnter() override;
    void DoUpdate() override;
    void DoExit() override;

    Vec3 pickupPosition;
};

// Taken by the player: it flies from beside the kart into the HUD's counter, and counts when it arrives.
class CoinStateToUI : public StateBaseGeneric<Coin> {
private:
    static constexpr float DURATION = 1, BOUNCE_HEIGHT = 4;

    void DoEnter() override;
    void DoLateUpdate() override;
    void DoExit() override;
    void AddToCounter();

    Vec3 pickupRelativePosition;
};

}  // namespace ZurazUdez
