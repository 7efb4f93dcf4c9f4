// Counts the coins that the player picks up in a match, and shows them on the HUD.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Ref.h"

namespace ZurazUdez::MultiPlayer {

class MultiplayerStats : public Referable {
public:
    MultiplayerStats() { SubscribeEventListeners(); }

    int Coins() const { return _coins; }
    int SpecialCoins() const { return _specialCoins; }

    void SubscribeEventListeners();
    void UnSubscribeEventListeners();

private:
    void OnPlayerCollectedCoin(int count);
    void OnPlayerCollectedSpeciallCoin(int count);

    int _coins = 0, _specialCoins = 0;
};

}  // namespace ZurazUdez::MultiPlayer
