/*
 * Chooses who drives the player's kart in each frame: nobody before the start or while the
 * controls are locked, the player during the race, and the shared gate steering after the finish.
 */
#include "race/kart/control/KartRaceUserController.h"

#include "race/flow/GameManager.h"
#include "race/kart/KartTrackProgress.h"
#include "race/track/Waypoint.h"

namespace ZurazUdez {

const Registered<KartRaceUserController> registered;

void KartRaceUserController::OnUpdate() {
    const GameManager& game = *GameManager::Instance();
    if (!game.HasGameStarted() || lockControls) return;
    game.IsGameFinished() ? DriveOnAfterFinish() : controls.Drive(*CachedKart(), invertControls);
}

void KartRaceUserController::DriveOnAfterFinish() {
    // True only on the first call, so the handover below happens once.
    if (!std::exchange(hasTakenOver, true)) {
        BaseKart& kart = *CachedKart();
        // Nothing would ever release a drift that was held across the line.
        kart.CancelDrift();
        kart.SetLeaningAnimationIntensity(0);
        // While the player drives, this controller does not advance its own gate, so it takes the
        // present one from the track progress; otherwise it would head back for gate 1.
        SetNextWaypoint(kart.TrackProgress()->CurrentWaypoint());
    }
    if (!currentWaypoint) return;
    HandleWaypoints();
    SteerAtTarget();
}

}  // namespace ZurazUdez
