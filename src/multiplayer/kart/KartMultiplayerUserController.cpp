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
    hud = FindComponent<MultiplayerHUDPanel>();
    if (hud) hud->UTurnButton()->onClick.Add(this, &KartMultiplayerUserController::UTurn);
}

bool KartMultiplayerUserController::MayDrive() const {
    const auto& kart = RequireComponent<KartMultiplayer>();
    const GameManager& game = *GameManager::Instance();
    return kart.IsLocal() && !kart.HasExploded() && game.HasGameStarted() && !game.IsGameFinished();
}

bool KartMultiplayerUserController::IsPaused() const {
    return hud && hud->IsPaused();
}

// The match does not wait for a player behind the pause menu: their kart runs on by itself, and is hurt as ever.
void KartMultiplayerUserController::OnUpdate() {
    if (!MayDrive()) return;
    IsPaused() ? controls.LetGo(*CachedKart()) : controls.Drive(*CachedKart(), invertControls);
}

void KartMultiplayerUserController::UTurn() {
    if (!MayDrive() || IsPaused()) return;
    Log::Debug("Uturn");
    CachedKart()->TurnAbout(kUTurnSeconds);
}

}  // namespace ZurazUdez::MultiPlayer
