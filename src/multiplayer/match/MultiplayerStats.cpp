/*
 * Keeps running totals of coins and special coins from two events, and sends each new total to the
 * HUD. Listening begins in the constructor and ends with UnSubscribeEventListeners, which
 * MultiplayerMatchManager calls when it is destroyed.
 */
#include "multiplayer/match/MultiplayerStats.h"

#include "framework/events/EventManager.h"
#include "modes/hud/HUDPanel.h"

namespace ZurazUdez::MultiPlayer {

using enum EZurazUdezEvent;

void MultiplayerStats::SubscribeEventListeners() {
    EventManager::StartListening(PlayerCollectedCoin, this, &MultiplayerStats::OnPlayerCollectedCoin);
    EventManager::StartListening(PlayerCollectedSpecialCoin, this, &MultiplayerStats::OnPlayerCollectedSpeciallCoin);
}

void MultiplayerStats::UnSubscribeEventListeners() {
    EventManager::StopListening(PlayerCollectedCoin, this, &MultiplayerStats::OnPlayerCollectedCoin);
    EventManager::StopListening(PlayerCollectedSpecialCoin, this, &MultiplayerStats::OnPlayerCollectedSpeciallCoin);
}

void MultiplayerStats::OnPlayerCollectedCoin(int count) {
    // The addition yields the new total, so 3 more on top of 5 sends 8.
    HUDPanel::Instance()->SetCoins(_coins += count);
}

void MultiplayerStats::OnPlayerCollectedSpeciallCoin(int count) {
    HUDPanel::Instance()->SetCoins(_specialCoins += count);
}

}  // namespace ZurazUdez::MultiPlayer
