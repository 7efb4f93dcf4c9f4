// The chain of gates by which karts measure their progress and racers and homing items steer.
// It is a ring over all its gates but the last, which stands where the first does: so a reversed chain starts there
// too.
#pragma once

#include "race/track/Waypoint.h"
#include "race/track/builders/MegaLoftInstancer.h"

namespace ZurazUdez {

struct WaypointAdjustment {
    static void Describe(Schema<WaypointAdjustment>& schema);

    // In the chain as it runs forwards.
    int index = 0;
    float offset = 0;  // to the right
    float scale = 1;   // of the width
};

class WaypointManager : public MegaLoftInstancer {
public:
    static void Describe(Schema<WaypointManager>& schema);

    const std::vector<Ref<Waypoint>>& Waypoints() const { return waypoints; }
    Waypoint* LastWaypoint() const { return waypoints.empty() ? nullptr : waypoints.back().Get(); }
    // A gate that is not in the chain is followed by the first.
    Waypoint* GetNextWaypoint(const Waypoint* current) const { return Neighbour(current, 1); }
    Waypoint* GetPreviousWaypoint(const Waypoint* current) const { return Neighbour(current, -1); }
    // The nearest gate straight ahead, if there is one.
    static Waypoint* GetNextWaypoint(const Transform& object);

    void Build() override;

    // The change of heading, in degrees, that counts as a bend.
    float angleTreshold = 10;
    std::vector<WaypointAdjustment> waypointAdjustments;

private:
    Waypoint* Neighbour(const Waypoint* current, int step) const;
    void ChooseBestSides();

    std::vector<Ref<Waypoint>> waypoints;
};

}  // namespace ZurazUdez
