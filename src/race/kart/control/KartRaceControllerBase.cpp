/*
 * Keeps the gate being driven to and one target point on it, which is worked out when the gate is
 * set and not again while the kart approaches. Lane and skill therefore have to be in place before
 * SetNextWaypoint is called.
 */
#include "race/kart/control/KartRaceControllerBase.h"

#include "race/flow/RaceManager.h"
#include "race/kart/KartTrackProgress.h"
#include "race/track/WaypointManager.h"

namespace ZurazUdez {

void KartRaceControllerBase::SetData(int index, float _AILevel, float raceAILevel) {
    AILevel = _AILevel * raceAILevel;
    // Needs a racersCount of at least 2; with 5, index 1 gets lane 1 / 4 = 0.25.
    AILane = static_cast<float>(index) / static_cast<float>(RaceManager::Current()->racersCount - 1);
}

void KartRaceControllerBase::SetNextWaypoint(Ref<Waypoint> gate) {
    currentWaypoint = gate;
    targetPos = GetTargetWaypointPos(*gate);
}

Vec3 KartRaceControllerBase::GetTargetWaypointPos(const Waypoint& gate) const {
    // On a gate from 0 to 10 with its best side at 8, lane 0.25 gives 2.5, and a skill of 0.5
    // moves that halfway to 8, to 5.25.
    return Lerp(Lerp(gate.Left(), gate.Right(), AILane), gate.BestSide(), AILevel);
}

void KartRaceControllerBase::HandleWaypoints() {
    if (currentWaypoint->IsPassedAt(Pose().Position())) {
        SetNextWaypoint(KartTrackProgress::WaypointManager()->GetNextWaypoint(currentWaypoint));
    }
}

void KartRaceControllerBase::SteerAtTarget() {
    CachedKart()->SetTargetDirection(Normalized(targetPos - Pose().Position()));
}

}  // namespace ZurazUdez
