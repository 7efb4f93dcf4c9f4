// Drives a rival: from gate to gate, round walls that lie ahead, drifting through sharp turns, using its items, and a
// little faster when it is behind the player than when it is ahead.
#pragma once

#include "race/kart/control/KartRaceControllerBase.h"

namespace ZurazUdez {

class KartRaceAIController final : public KartRaceControllerBase {
private:
    void OnCreate() override;
    void OnUpdate() override;
    // The target, moved a little towards a free side when a wall is in the way.
    Vec3 Avoidance(Vec3 targetPosition) const;
    // `angle` is from the gate's direction to the kart's, in degrees to the right.
    void HandleDrifting(float angle);
    void HandleRubberBanding();

    LayerMask wallsLayer;
};

}  // namespace ZurazUdez
