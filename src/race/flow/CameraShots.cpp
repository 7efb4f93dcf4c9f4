/*
 * Runs the race camera's moves as routines. ShowTrack switches to the orbit and circles a target
 * object that is moved from section to section. ShowPlayerKart switches to the chase rig, swings
 * it in and leaves it following the kart. ShowFinish turns that same rig, so it relies on the
 * target set before.
 */
#include "race/flow/CameraShots.h"

#include "engine/camera/FreeLookRig.h"
#include "engine/input/Input.h"
#include "framework/tweening/Tweens.h"
#include "race/camera/CinemachineSimpleOrbit.h"
#include "race/camera/RaceCamera.h"
#include "race/track/Track.h"

namespace ZurazUdez {

namespace {

constexpr int kTrackSections = 4;
constexpr float kFlyBySeconds = 5, kFlyByAimHeight = 5;
constexpr PolarCoords kFlyByFrom{.radius = 80, .angle = 200, .elevation = 30};
constexpr PolarCoords kFlyByTo{.radius = 40, .angle = 160, .elevation = 25};

constexpr PolarCoords kSwingFrom{.radius = 50, .angle = 180, .elevation = 10};
constexpr PolarCoords kSwingTo{.radius = 8, .angle = 0, .elevation = 4};

constexpr float kFinishSeconds = 3, kFinishAngle = 180;

bool WantsToSkip() {
    return Input().WasPointerPressed() || Input().WasPressed(Key::Space);
}

Routine ShowTrackSection(Ref<SceneObject> target, float alpha, bool reversed) {
    const auto pose = Track::WorldPoseAtAlpha(alpha);
    target->Pose().SetPositionAndRotation(pose.position, pose.rotation);
    const Ref<CinemachineSimpleOrbit> orbit = RaceCamera::Instance()->SimpleOrbitCamera();
    orbit->targetOffset = kUp * kFlyByAimHeight;
    for (float elapsed = 0; elapsed < kFlyBySeconds; elapsed += Time::Delta()) {
        const float t = elapsed / kFlyBySeconds;
        // Halfway, the radius is 60, the angle 180 and the elevation 27.5. Reversing swaps only
        // the direction of the angle, 160 to 200, so the camera still closes in and sinks.
        orbit->polarCoords = {Lerp(kFlyByFrom.radius, kFlyByTo.radius, t),
                              Lerp(kFlyByFrom.angle, kFlyByTo.angle, reversed ? 1 - t : t),
                              Lerp(kFlyByFrom.elevation, kFlyByTo.elevation, t)};
        // Ends the loop after one more frame. Waiting out that frame keeps the same press from
        // cutting the next section as well.
        if (WantsToSkip()) elapsed = kFlyBySeconds;
        co_await NextFrame();
    }
}

// Exactly one of the two rigs is left active, so they do not compete for the camera.
void UseChaseCamera(bool chase) {
    RaceCamera::Instance()->FreeLookCamera()->Object().SetActive(chase);
    RaceCamera::Instance()->SimpleOrbitCamera()->Object().SetActive(!chase);
}

}  // namespace

Routine ShowTrack(Ref<SceneObject> target) {
    UseChaseCamera(false);
    RaceCamera::Instance()->SimpleOrbitCamera()->SetFollow(&target->Pose());
    RaceCamera::Instance()->SimpleOrbitCamera()->SetLookAt(&target->Pose());
    for (int i = 1; i < kTrackSections; ++i) {
        // Alphas are 0.25, 0.5 and 0.75, with only the second reversed. Without the cast, whole
        // division would make them all 0.
        co_await ShowTrackSection(target, static_cast<float>(i) / kTrackSections, i % 2 == 0);
    }
}

Routine ShowPlayerKart(Ref<Transform> kart, float duration) {
    const Ref<FreeLookRig> rig = RaceCamera::Instance()->FreeLookCamera();
    rig->SetFollow(kart);
    rig->SetLookAt(kart);
    // Locked to the kart for the swing, so that the angles count from its heading: 180 is ahead of
    // it and 0 behind.
    rig->bindingMode = BindingMode::LockToTargetWithWorldUp;
    UseChaseCamera(true);
    const auto place = [rig](float t) {
        rig->horizontalAxis = Lerp(kSwingFrom.angle, kSwingTo.angle, t);
        rig->radius = Lerp(kSwingFrom.radius, kSwingTo.radius, t);
        rig->height = Lerp(kSwingFrom.elevation, kSwingTo.elevation, t);
    };
    // Puts the rig at the start of the swing at once, whatever its axes held before. Halfway
    // through the blend they are angle 90, radius 29 and height 7.
    place(0);
    co_await Tweens::TweenFloat(0, 1, {.duration = duration, .easeType = EEaseType::EaseInOutCubic}, place);
    rig->bindingMode = BindingMode::SimpleFollowWithWorldUp;
}

// Not a coroutine itself: the binding mode changes as soon as this is called, and the returned
// routine is the tween alone. It starts from the current angle, so the view does not jump, and
// leaves radius and height as they are.
Routine ShowFinish() {
    const Ref<FreeLookRig> rig = RaceCamera::Instance()->FreeLookCamera();
    rig->bindingMode = BindingMode::LockToTargetWithWorldUp;
    return Tweens::TweenFloat(rig->horizontalAxis, kFinishAngle,
                              {.duration = kFinishSeconds, .easeType = EEaseType::EaseInOutQuart},
                              [rig](float angle) { rig->horizontalAxis = angle; });
}

}  // namespace ZurazUdez
