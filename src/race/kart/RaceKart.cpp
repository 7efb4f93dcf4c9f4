/*
 * Sets a race kart up for the player or for a rival, and puts it back above a gate when it has to
 * return to the track. Both setups build the models first, then add a controller, and end in one
 * helper that gives the controller and the track progress their first gates. Both ways back share
 * one drop; they differ in when it happens and in which way the kart then faces.
 */
#include "race/kart/RaceKart.h"

#include "app/SceneNames.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scenes.h"
#include "framework/events/EventManager.h"
#include "framework/patterns/FSM.h"
#include "race/camera/RaceCamera.h"
#include "race/data/TeamComponents.h"
#include "race/flow/GameManager.h"
#include "race/flow/TrackData.h"
#include "race/kart/KartParticles.h"
#include "race/kart/KartTrackProgress.h"
#include "race/kart/control/AIData.h"
#include "race/kart/control/KartRaceAIController.h"
#include "race/kart/control/KartRaceUserController.h"
#include "race/track/Track.h"
#include "race/track/WaypointManager.h"

namespace ZurazUdez {
namespace {

constexpr float kDropHeight = 10;
constexpr float kRespawnPause = 0.25f;

// A kart starts behind gate 0, which it must pass first, and steers for the gate after.
void PutOnCourse(RaceKart& kart, KartRaceControllerBase& controller, Track& track) {
    // Needs a track with at least two gates, since gates 0 and 1 are both looked up.
    const auto& gates = track.WaypointPanager().Waypoints();
    controller.SetNextWaypoint(gates.at(1));
    kart.TrackProgress()->SetCurrentWaypoit(gates.at(0));
}

}  // namespace

const Registered<RaceKart> registered;

void RaceKart::Describe(Schema<RaceKart>& schema) {
    schema.Inherit<BaseKart>()
        .Field("kartModel", &RaceKart::kartModel)
        .Field("wheels", &RaceKart::wheels)
        .Method("ResetToTrack", static_cast<void (RaceKart::*)()>(&RaceKart::ResetToTrack));
}

void RaceKart::SetupAsPlayer(Track& track) {
    BaseKart::SetupAsPlayer();
    BuildFromTicket(*Ref(FindComponent<TrackData>()));
    // Only the tutorial race hides this rig, where a kart model carries one.
    if (Scenes::ActiveName() == kTutorialScene) {
        if (SceneObject* rig = modelTransform->Object().FindChild("ZurazUdez_ElPimbo_Kart_Rig")) rig->SetActive(false);
    }
    PutOnCourse(*this, Object().AddComponent<KartRaceUserController>(), track);
    // Sent last, so that listeners receive a kart that already has its controller and its first
    // gates.
    EventManager::TriggerEvent(EZurazUdezEvent::PlayerSet, this);
}

void RaceKart::SetupAsNPC(int index, float raceAILevel, Track& track) {
    const TeamComponents& roster = *TeamComponents::Instance();
    BuildModels(*roster.Get(character), *roster.Get(kartModel), *roster.Get(wheels));
    Particles()->LoadSmokeParticles();

    const AIData& data = *AIData::Instance();
    auto& controller = Object().AddComponent<KartRaceAIController>();
    // Has to come before PutOnCourse, which works out the first target point from the lane and
    // skill stored here; in the other order the rival would head for gate 1 with the defaults of
    // 0.5.
    controller.SetData(index, data.AILevels.at(index), raceAILevel);
    PutOnCourse(*this, controller, track);
    SetTopSpeed(maxSpeed * data.AILevelMaxSpeedRatio);
}

void RaceKart::DropAt(const Waypoint& gate) {
    ++respawnCount;
    // Sets the position only; each caller chooses the heading afterwards. The velocity is cleared
    // as well, or the kart would carry its old motion into the drop.
    Pose().SetPosition(gate.Pose().Position() + kUp * kDropHeight);
    CachedRigidbody()->velocity = {};
}

void RaceKart::ResetToTrack() {
    const Waypoint& gate = *TrackProgress()->LastWaypoint();
    DropAt(gate);
    Pose().SetRotation(gate.Pose().Rotation());
    SetDirection(gate.Pose().Forward());
    if (IsPlayer()) EventManager::TriggerEvent(EZurazUdezEvent::PlayerResetToTrack);
    CachedFSM()->SetState(kHitState);
}

Routine RaceKart::Respawn(Ref<Waypoint> resetPoint) {
    SetAcceleration(0);
    if (IsPlayer()) EventManager::TriggerEvent(EZurazUdezEvent::PlayerResetToTrack);
    co_await Seconds(kRespawnPause);

    DropAt(*resetPoint);
    const Waypoint& next = *KartTrackProgress::WaypointManager()->GetNextWaypoint(resetPoint);
    // Worked out after the drop, so it runs from the new position, 10 units above the gate. With
    // the next gate 40 units on along level ground, the vector is (0, -10, 40), or about 0.24 down
    // and 0.97 forward.
    SetDirection(Normalized(next.Pose().Position() - Pose().Position()));
    // After the finish the camera is busy swinging round to the front.
    const auto movesCamera = [this] { return IsPlayer() && !GameManager::Instance()->IsGameFinished(); };
    // Asked again after each pause, because the race can finish while the routine waits.
    if (!movesCamera()) co_return;
    const Ref<FreeLookRig> rig = RaceCamera::Instance()->FreeLookCamera();
    rig->bindingMode = BindingMode::LockToTargetWithWorldUp;
    rig->horizontalAxis = 0;
    co_await Seconds(kRespawnPause);

    // If the race finished during the pause, the binding mode is left to whatever moves the camera
    // then.
    if (movesCamera()) rig->bindingMode = BindingMode::SimpleFollowWithWorldUp;
}

}  // namespace ZurazUdez
