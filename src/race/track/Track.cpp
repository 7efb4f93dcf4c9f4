/*
 * Publishes the scene's track for the static queries, and passes its curves and mode switches on
 * to the objects below it. OnCreate must run before any static function that goes through
 * Instance, since they use the result unchecked. Positions are sampled from the first loft layer,
 * while gates and pickups are controlled through raceModeLinks.
 */
#include "race/track/Track.h"

#include "engine/spline/LoftWalker.h"
#include "framework/spawning/Spawner.h"
#include "race/track/StartPosition.h"
#include "race/track/WaypointManager.h"
#include "race/track/builders/MegaWalkLoftMirrorWithTrack.h"

namespace ZurazUdez {

namespace {

constexpr float kMiddle = 0.5f;
constexpr float kTangent = 0.001f;

struct SceneTrack {
    Ref<Track> track;
};

const Registered<Track, StartPosition> registered;

}  // namespace

void RaceModeLinks::Describe(Schema<RaceModeLinks>& schema) {
    schema.Required("specialCoinSpawner", &RaceModeLinks::specialCoinSpawner)
        .Required("flags", &RaceModeLinks::flags)
        .Required("clocksSpawner", &RaceModeLinks::clocksSpawner)
        .Required("barrelSpawner", &RaceModeLinks::barrelSpawner);
}

void Track::Describe(Schema<Track>& schema) {
    schema.Inherit<Playfield>()
        .Required("megaShapeLoft", &Track::megaShapeLoft)
        .Field("widthCurve", &Track::widthCurve)
        .Field("heightCurve", &Track::heightCurve)
        .Required("raceModeLinks", &Track::raceModeLinks);
}

// Clocks, flags and special coins start off, so a mode has to turn on what it uses. Barrels are
// left as they are.
void Track::OnCreate() {
    Shared<SceneTrack>().track = this;
    SwitchModesOff();
}

Ref<Track> Track::Instance() {
    return Shared<SceneTrack>().track;
}

const LoftLayer& Track::TrackLayer() const {
    return megaShapeLoft->layers.at(0);
}

float Track::GetLength() {
    return Instance()->TrackLayer().path->CurveLength(0);
}

Vec3 Track::WorldPositionAtAlpha(float alpha) {
    return Instance()->TrackLayer().PointAt(kMiddle, alpha);
}

SpawnPose Track::WorldPoseAtAlpha(float alpha) {
    const LoftFrame frame = Instance()->TrackLayer().FrameAt(kMiddle, alpha, kTangent);
    return {frame.position, LookRotation(frame.forward)};
}

// For a path 800 long, a distance of 200 gives 0.25. The result is not wrapped, so 1000 gives
// 1.25.
float Track::DistancewToAlpha(float distance) {
    return distance / Instance()->TrackLayer().Path().Length();
}

// The lofts get their curves first, because the instancers and walkers after them are placed along
// a loft. Inactive objects are included so that flags which are switched off still follow the
// road's new shape.
void Track::UpdateTrack() {
    const Track& track = *Instance();
    for (Loft* loft : track.Object().GetComponentsInChildren<Loft>(Inactive::Include)) {
        loft->rebuild = true;
        for (LoftLayer& layer : loft->layers) {
            layer.crossScale = track.widthCurve;
            layer.verticalOffset = track.heightCurve;
            layer.useVerticalOffset = true;
        }
    }
    for (MegaLoftInstancer* instancer : track.Object().GetComponentsInChildren<MegaLoftInstancer>(Inactive::Include)) {
        instancer->rebuild = true;
        instancer->crossScaleCurve = track.widthCurve;
        instancer->Rebuild();
    }
    for (LoftWalker* walker : track.Object().GetComponentsInChildren<LoftWalker>(Inactive::Include)) {
        walker->crossScale = track.widthCurve;
        walker->UpdatePlacement();
    }
}

// Looked up on first use and then kept; the track must have a WaypointManager among its children.
WaypointManager& Track::WaypointPanager() {
    if (!waypointManager) waypointManager = Object().GetComponentInChildren<WaypointManager>();
    return *waypointManager;
}

// The first waypoint stands for the start, so the chain must already have been laid out.
Vec3 Track::GetStartPoint() {
    return WaypointPanager().Waypoints().at(0)->Pose().Position();
}

void Track::SetBarrelsEnabled(bool state) {
    raceModeLinks.barrelSpawner->SetSpawningEnabled(state);
}

void Track::SetClocksEnabled(bool state) {
    raceModeLinks.clocksSpawner->SetSpawningEnabled(state);
}

void Track::SetSpecialCoinsEnabled(bool state) {
    raceModeLinks.specialCoinSpawner->SetSpawningEnabled(state);
}

void Track::SetFlagsEnabled(bool state) {
    raceModeLinks.flags->Object().SetActive(state);
    // Built anew each time it is enabled, after its object has become active.
    if (state) raceModeLinks.flags->Build();
}

int Track::GetFlagCount() const {
    return raceModeLinks.flags->count;
}

int Track::GetSpecialCoinCount() const {
    return raceModeLinks.specialCoinSpawner->MaxTotalToSpawn();
}

// The spawners' objects stay active: deactivating one would end its spawning for good.
void Track::SwitchModesOff() {
    SetClocksEnabled(false);
    SetFlagsEnabled(false);
    SetSpecialCoinsEnabled(false);
}

// Returns the spawners to their beginning, then switches the modes off, so the next race must
// enable its own again. The barrel switch is not touched.
void Track::Reset() {
    for (Spawner* spawner : Object().GetComponentsInChildren<Spawner>()) spawner->Reset();
    SwitchModesOff();
}

// Gates and mirrored walkers are turned before the spawners are reset, so that pickups are laid
// out against the new direction. The search is not limited to this track's children.
void Track::SetReverse(bool state) {
    for (MegaLoftInstancer* instancer : FindComponents<MegaLoftInstancer>()) instancer->SetReversed(state);
    for (auto* mirror : FindComponents<MegaWalkLoftMirrorWithTrack>()) mirror->SetReversed(state);
    for (Spawner* spawner : FindComponents<Spawner>()) spawner->Reset();
}

}  // namespace ZurazUdez
