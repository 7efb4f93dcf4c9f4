#include "multiplayer/kart/KartMultiplayerUserController.h"

#include "multiplayer/hud/MultiplayerHUDPanel.h"
#include "multiplayer/kart/KartMultiplayer.h"
#include "race/flow/GameManager.h"

namespace ZurazUdez::MultiPlayer {
namespace {

const Registered<KartMultiplayerUserController> registered;

constexpr float kUTurnSeconds = 0.25f;

}  // namespace

void KartMultiplayerUserController::OnCreate() {
    if (auto* hud = FindComponent<MultiplayerHUDPanel>()) {
        hud->UTurnButton()->onClick.Add(this, &KartMultiplayerUserController::UTurn);
    }
}

bool KartMultiplayerUserController::MayDrive() const {
    const auto& kart = RequireComponent<KartMultiplayer>();
    const GameManager& game = *GameManager::Instance();
    return kart.IsLocal() && !kart.HasExploded() && game.HasGameStarted() && !game.IsGameFinished();
}

void KartMultiplayerUserController::OnUpdate() {
    if (MayDrive()) controls.Drive(*CachedKart(), invertControls);
}

void KartMultiplayerUserController::UTurn() {
    if (!MayDrive()) return;
    Log::Debug("Uturn");
    CachedKart()->TurnAbout(kUTurnSeconds);
}

}  // namespace ZurazUdez::MultiPlayer
