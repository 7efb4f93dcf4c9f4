// Follows a kart through the track's ring of gates: it counts and times its laps, and gives the one number by which
// the race ranks karts.
#pragma once

#include "race/kart/KartBehaviour.h"

namespace ZurazUdez {

class WaypointManager;

class KartTrackProgress final : public RaceKartBehaviour {
public:
    static void Describe(Schema<KartTrackProgress>& schema);
    // The scene's.
    static Ref<ZurazUdez::WaypointManager> WaypointManager();

    // Completed laps.
    int CurrentLap() const { return currentLap; }
    // The gate that it must pass next.
    Ref<Waypoint> CurrentWaypoint() const { return currentWaypoint; }
    void SetCurrentWaypoit(Ref<Waypoint> gate) { currentWaypoint = gate; }
    // The gate that it passed last; before the first, that one.
    Ref<Waypoint> LastWaypoint() const { return passedWaypoints.empty() ? currentWaypoint : passedWaypoints.back(); }
    // Laps, and the fraction of the current one.
    float TotalProgress() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnGameStarted(float startTime) { lapStartTime = startTime; }
    void FinishLap();

    // In this lap.
    std::vector<Ref<Waypoint>> passedWaypoints;
    Ref<Waypoint> currentWaypoint;
    float lapStartTime = 0;
    int currentLap = 0;
};

}  // namespace ZurazUdez
