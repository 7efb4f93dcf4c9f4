// A race scene's track: the loft of its road, its chain of waypoints, and the switches for what only some race modes
// use. The static functions answer for the scene's track. An alpha is a share of the lap, from the start line.
#pragma once

#include "framework/spawning/SpawnArea.h"
#include "race/track/Playfield.h"

namespace Engine {
class Loft;
struct LoftLayer;
}  // namespace Engine
namespace Framework::inline Spawning {
class Spawner;
}

namespace ZurazUdez {

class MegaLoftInstancer;
class WaypointManager;

struct RaceModeLinks {
    static void Describe(Schema<RaceModeLinks>& schema);

    Ref<Spawner> specialCoinSpawner;
    Ref<MegaLoftInstancer> flags;
    Ref<Spawner> clocksSpawner;
    Ref<Spawner> barrelSpawner;
};

class Track : public Playfield {
public:
    // Before the builder that gives it its road.
    static constexpr int kOrder = -600;

    static void Describe(Schema<Track>& schema);

    // Empty outside a race scene.
    static Ref<Track> Instance();
    static float GetLength();
    // In the middle of the road.
    static Vec3 WorldPositionAtAlpha(float alpha);
    static SpawnPose WorldPoseAtAlpha(float alpha);
    static float DistancewToAlpha(float distance);
    // Hands the width and height curves to everything under the track, and lays it out again.
    static void UpdateTrack();

    const LoftLayer& TrackLayer() const;
    WaypointManager& WaypointPanager();
    Vec3 GetStartPoint() override;

    void SetBarrelsEnabled(bool state);
    void SetClocksEnabled(bool state);
    void SetSpecialCoinsEnabled(bool state);
    void SetFlagsEnabled(bool state);
    // In one lap.
    int GetFlagCount() const;
    int GetSpecialCoinCount() const;

    // Makes it ready for another race in the same scene.
    void Reset();
    // Lays gates, grid and pickups out afresh, for either direction. Gates that were held before are gone.
    void SetReverse(bool state);

    void OnCreate() override;

    Ref<Loft> megaShapeLoft;
    Curve widthCurve = Curve::Linear(0, 1, 1, 1);
    Curve heightCurve = Curve::Linear(0, 0, 1, 0);
    RaceModeLinks raceModeLinks;

private:
    void SwitchModesOff();

    Ref<WaypointManager> waypointManager;
};

}  // namespace ZurazUdez
