// An item that runs along the track from gate to gate, and goes straight for its target once that is near.
// It has no lifetime: without a target it laps for as long as the race lasts.
#pragma once

#include "framework/general/SDInterpolator.h"
#include "race/items/PowerupBase.h"

namespace ZurazUdez {

class Waypoint;

class Follower : public PowerupBase {
public:
    static void Describe(Schema<Follower>& schema);

    void Use() override;
    void DestroySelf() override;
    // The player's HUD is told when it is theirs.
    void SetTarget(BaseKart* kart);
    void Stop();

    // The HUD's sign of this item, which goes when the chase ends.
    Ref<SceneObject> UIWarning;

protected:
    virtual BaseKart* GetAutoTarget() { return nullptr; }
    void DoUpdate() override;
    void OnDestroy() override { Stop(); }

    Ref<BaseKart> target;
    bool chaseTarget = true;
    Ref<SceneObject> model;

private:
    Vec3 NextAim();

    // In units a second.
    float speed = 75;

    float currentSpeed = 0;
    Ref<Waypoint> currentWaypoint;
    Ref<class WaypointManager> _waypointManager;
    Vector3SDInterpolator directionInterpolator{0.05f};
};

}  // namespace ZurazUdez
