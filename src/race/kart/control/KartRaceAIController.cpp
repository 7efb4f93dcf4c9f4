/*
 * Drives a rival afresh in each frame once the race has started. The gate is brought up to date
 * first, then the target point is moved aside for walls, and only then does the kart steer at it,
 * so the steering sees both changes in the same frame. Drift and lean both follow from one angle
 * between the gate's heading and the kart's.
 */
#include "race/kart/control/KartRaceAIController.h"

#include "engine/physics/Physics.h"
#include "race/flow/GameManager.h"
#include "race/items/KartPowerupUsage.h"
#include "race/kart/control/AIData.h"
#include "race/track/Waypoint.h"

namespace ZurazUdez {
namespace {

constexpr float DRIFTING_ANGLE = 40;

// The feelers with which it looks for walls.
constexpr float kFeelerRadius = 0.25f, kFeelerHeight = 1, kFeelerAngle = 30;
// In units a second.
constexpr float kSwerveSpeed = 20;

}  // namespace

const Registered<KartRaceAIController> registered;

void KartRaceAIController::OnCreate() {
    wallsLayer = LayerMask::Named({"Walls"});
}

void KartRaceAIController::OnUpdate() {
    if (!GameManager::Instance()->HasGameStarted() || !currentWaypoint) return;
    if (KartPowerupUsage& items = *CachedKart()->PowerupUsage(); items.CanUsePowerup()) items.UsePowerup();
    HandleWaypoints();
    // The shifted point is stored, so the sidesteps add up while a wall stays in the way, until
    // the next gate sets a new target. At 60 frames a second each step is 20 / 60, about 0.33
    // units.
    targetPos = Avoidance(targetPos);
    SteerAtTarget();

    const float angle = SignedAngle(currentWaypoint->Pose().Forward(), Pose().Forward(), kUp);
    HandleDrifting(angle);
    // 20 degrees give a lean of 0.5; past 40 degrees the value passed on exceeds 1.
    CachedKart()->SetLeaningAnimationIntensity(angle / DRIFTING_ANGLE);
    HandleRubberBanding();
}

Vec3 KartRaceAIController::Avoidance(Vec3 targetPosition) const {
    const Vec3 position = Pose().Position();
    const auto feel = [&](float degrees, LayerMask layers = LayerMask::All()) {
        const Ray ray{position + kUp * kFeelerHeight, AngleAxis(degrees, kUp) * Pose().Forward()};
        // The cast reaches only as far as the target, so a wall beyond it does not count.
        return Physics::SphereCast(ray, kFeelerRadius, Distance(position, targetPosition), layers);
    };
    // Only the nearest thing ahead counts, and it is seldom a wall: the walls, which have a layer of their own, are
    // felt for first, and everything else only when one of them is there.
    if (!feel(0, wallsLayer)) return targetPosition;
    const auto ahead = feel(0);
    if (!ahead || ahead->collider->Tag() != "Wall") return targetPosition;

    for (const float side : {-1.f, 1.f}) {
        // The side feelers use every layer, so any obstacle rules a side out, not just a wall. The
        // left is tried first, and with both sides blocked the target stays where it is.
        if (!feel(side * kFeelerAngle)) {
            return targetPosition + currentWaypoint->Pose().Right() * (side * kSwerveSpeed * Time::Delta());
        }
    }
    return targetPosition;
}

void KartRaceAIController::HandleDrifting(float angle) {
    BaseKart& kart = *CachedKart();
    if (std::abs(angle) > DRIFTING_ANGLE) {
        // The drift turns back towards the gate's heading: at 50 degrees to the right it starts to
        // the left, with -1. It ends only when the angle is 40 or less and the charge time has
        // passed.
        if (!kart.IsDrifting()) kart.StartDrifting(-Sign(angle));
    } else if (kart.IsDrifting() && kart.DriftTimer().HasPassed(BaseKart::kDriftChargeSeconds)) {
        kart.StopDrifing();
    }
}

void KartRaceAIController::HandleRubberBanding() {
    const AIData& data = *AIData::Instance();
    BaseKart& kart = *CachedKart();
    const BaseKart* player = BaseKart::PlayerKart();
    // A lower rank is further ahead. Without a player kart the rival counts as behind, and gets
    // the gain: an amount of 0.1 gives a factor of 1.1, against 0.9 when ahead.
    const bool isAhead = player && kart.GetRank() < player->GetRank();
    kart.SetRubberbanding(1 + (isAhead ? -data.rubberbandingAmount : data.rubberbandingAmount),
                          data.rubberbandingFrequency * (1 + AILane));
}

}  // namespace ZurazUdez
