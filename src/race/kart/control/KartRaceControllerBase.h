// What the player's and the rivals' controllers share: steering from gate to gate, at a point on each that lies
// between the racer's lane and the racing line.
#pragma once

#include "race/kart/KartBehaviour.h"

namespace ZurazUdez {

class KartRaceControllerBase : public KartBehaviour {
public:
    // `index` counts the rivals from 0, and gives the lane; the two levels, 0..1, together give the skill.
    void SetData(int index, float _AILevel, float raceAILevel);
    void SetNextWaypoint(Ref<Waypoint> gate);
    Vec3 GetTargetWaypointPos(const Waypoint& gate) const;

protected:
    // Moves on to the next gate once the kart is past the current one.
    void HandleWaypoints();
    void SteerAtTarget();

    Ref<Waypoint> currentWaypoint;
    Vec3 targetPos;
    // 0 keeps to the lane, 1 to the racing line.
    float AILevel = 0.5f;
    // 0 is a gate's left end and 1 its right.
    float AILane = 0.5f;
};

}  // namespace ZurazUdez
