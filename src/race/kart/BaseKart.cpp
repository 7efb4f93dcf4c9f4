// The driving model. Being hit is in BaseKartHits.cpp, and building the models in BaseKartModels.cpp.
#include "race/kart/BaseKart.h"

#include "app/menu/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"
#include "framework/patterns/FSM.h"
#include "framework/tweening/Tweens.h"
#include "modes/hud/RaceHUDPanel.h"
#include "progression/missions/MissionManager.h"
#include "race/items/KartPowerupUsage.h"
#include "race/kart/CharactersAudioData.h"
#include "race/kart/KartAlphaLocationInTrack.h"
#include "race/kart/KartAudio.h"
#include "race/kart/KartCollisions.h"
#include "race/kart/KartParticles.h"
#include "race/kart/KartSpeedBoost.h"
#include "race/kart/KartTrackProgress.h"
#include "race/kart/Sparks.h"

namespace ZurazUdez {
namespace {

// The weakest knock-back, as a share of the top speed.
constexpr float KNOCKBACK_FORCE = 0.25f;
constexpr float JUMP_FORCE = 25;
constexpr float GROUND_NORMAL_INTERPOLATION_SPEED = 15;
// Times the normal gravity, added as a force in every fixed step.
constexpr float kExtraGravity = 15;
constexpr float kGroundedDistance = 1;
// Of the knock-back, the hit push and the drift.
constexpr float kReactionSmoothTime = 0.25f;

// What a full drift does: degrees added to the heading, the slide outwards for each unit ahead, and degrees for looks.
constexpr float kDriftTurn = 2, kDriftSlide = 0.33f, kDriftPose = 20;
constexpr float kLongDriftSeconds = 3;

constexpr float kSlowdownFactor = 0.5f;
constexpr float kHitTrailDegreesPerSecond = 1000;
constexpr float kWheelDegreesPerUnit = 100;

// Nothing for a rival, and in a scene without a race's HUD.
RaceHUDPanel* HudOf(const BaseKart& kart) {
    const Ref<UIManager> ui = UIManager::Existing();
    return ui && kart.IsPlayer() ? ui->hudPanel.Get() : nullptr;
}

}  // namespace

void BaseKart::Describe(Schema<BaseKart>& schema) {
    schema.Field("maxSpeed", &BaseKart::maxSpeed)
        .Field("acceleration", &BaseKart::acceleration)
        .Field("steering", &BaseKart::steering)
        .Field("driftingSpeedIncrease", &BaseKart::driftingSpeedIncrease)
        .Field("character", &BaseKart::character)
        .Required("modelTransform", &BaseKart::modelTransform)
        .Required("hitTrailsRotationRoot", &BaseKart::hitTrailsRotationRoot)
        .Required("sparks", &BaseKart::sparks)
        .Watch("Speed", &BaseKart::Speed)
        .Watch("IsDrifting", &BaseKart::IsDrifting)
        .Watch("IsGrounded", &BaseKart::IsGrounded)
        .Watch("rank", &BaseKart::GetRank);
}

Ref<KartAlphaLocationInTrack> BaseKart::AlphaLocationInTrack() {
    return Own(alphaLocationInTrack);
}
Ref<KartTrackProgress> BaseKart::TrackProgress() {
    return Own(trackProgress);
}
Ref<KartCollisions> BaseKart::Collisions() {
    return Own(collisions);
}
Ref<KartSpeedBoost> BaseKart::SpeedBoost() {
    return Own(speedBoost);
}
Ref<KartParticles> BaseKart::Particles() {
    return Own(particles);
}
Ref<KartPowerupUsage> BaseKart::PowerupUsage() {
    return Own(powerupUsage);
}
Ref<KartAudio> BaseKart::Audio() {
    return OwnOrBelow(audio);
}

float BaseKart::RaceProgress() {
    // The call fills trackProgress, which is why the field can be read directly after it. A kart
    // without the component counts as having made no progress.
    return TrackProgress() ? trackProgress->TotalProgress() : 0;
}

// The shared reference is one for the whole game, so a later call makes another kart the player's.
void BaseKart::SetupAsPlayer() {
    Shared<Ref<BaseKart>>() = this;
    Object().SetTag(std::string(kPlayerTag));
    isPlayer = true;
}

void BaseKart::SetTopSpeed(float value) {
    maxSpeed = value;
    // The speed boost is told the top speed separately, so the two must change together.
    SpeedBoost()->SetMaxSpeed(value);
}

void BaseKart::OnCreate() {
    // Both values are smoothing times, so a smaller acceleration or steering makes the kart react
    // faster.
    accelerationInterpolator.smoothTime = acceleration;
    directionInterpolator.smoothTime = steering;
    hitForceInterpolator.smoothTime = kReactionSmoothTime;
    knockBackInterpolator.smoothTime = kReactionSmoothTime;
    driftInterpolator.smoothTime = kReactionSmoothTime;
    // This one is a factor of the speed, so it must start at 1; at 0 the kart would stand still.
    rubberbandingInterpolator.ResetAndTarget(1, 1, 1);
    trackLayer = LayerMask::Named({"Track"});
    CachedFSM()->Initialize(this);
}

void BaseKart::OnEnable() {
    EventManager::StartListening(EZurazUdezEvent::GameStarted, this, &BaseKart::OnGameStarted);
}

void BaseKart::OnDisable() {
    EventManager::StopListening(EZurazUdezEvent::GameStarted, this, &BaseKart::OnGameStarted);
}

void BaseKart::OnGameStarted() {
    CachedFSM()->SetState(kDriveState);
}

void BaseKart::OnStart() {
    SetTargetAcceleration(0);
    SetDirection(Pose().Forward());
    rotation = Pose().Rotation();
    lastPosition = Pose().Position();
    hitTrailsRotationRoot->Object().SetActive(false);
    Audio()->PlayEngine();
}

// Works out heading, slope, speed and travel in that order, as each needs the one before. The yaw
// is rebuilt from the heading in every step, so the turn added by a drift doesn't pile up, while
// pitch and roll carry over from FollowGround.
void BaseKart::OnFixedUpdate() {
    const Vec3 tilt = EulerAngles(rotation);
    const Vec3 heading = directionInterpolator.Value();
    const float yaw = ToDegrees(std::atan2(heading.x, heading.z));
    rotation = Euler(tilt.x, yaw + kDriftTurn * driftInterpolator.Value(), tilt.z);
    FollowGround();

    // With a top speed of 100, an acceleration of 0.8 and both factors at 1, the speed is 80. Just
    // after a knock-back the acceleration is 0, so a knock-back of 0.25 gives -25 and the kart
    // moves backwards.
    speed = maxSpeed * accelerationInterpolator.Value() * rubberbandingInterpolator.Value() * powerupSpeedMultiplier -
            maxSpeed * knockBackInterpolator.Value();
    speed += driftingSpeedIncrease * maxSpeed * std::abs(driftInterpolator.Value());
    const Vec3 travel = rotation * Vec3(-kDriftSlide * driftInterpolator.Value(), 0, 1);

    Rigidbody& body = *CachedRigidbody();
    // The hit push isn't multiplied by the step, so it is a distance per step and not a speed.
    body.MovePosition(body.Position() + travel * (speed * Time::kStep) + hitForceInterpolator.Value());
    // The ramp and drift angles go to the body alone. Kept out of rotation, they don't bend the
    // direction of travel.
    body.MoveRotation(rotation * Euler(rampJumpRoration, kDriftPose * driftInterpolator.Value(), 0));
    body.AddForce(Physics::Gravity() * kExtraGravity);
}

// Here _isGrounded only goes from false to true; leaving the ground is declared elsewhere, as
// StartDrifting does.
void BaseKart::FollowGround() {
    const Vec3 up = rotation * kUp;
    const RaycastHit ground = Physics::Raycast({Pose().Position(), -up}, kInfinity, trackLayer).value_or(RaycastHit{});
    if (_isGrounded) {
        const Quat level = FromToRotation(up, ground.normal) * rotation;
        // Eases towards the slope to avoid a jerk where the road bends: a step of 0.02 seconds
        // covers 0.3 of the difference.
        rotation = Lerp(rotation, level, Time::kStep * GROUND_NORMAL_INTERPOLATION_SPEED);
        maxGroundDistance = 0;
    } else {
        // Keeps the greatest height of the jump. It is still there in the step that lands, and is
        // cleared in the next.
        maxGroundDistance = std::max(maxGroundDistance, ground.distance);
        _isGrounded = ground.distance < kGroundedDistance;
    }
}

void BaseKart::OnUpdate() {
    if (_isDrifting) {
        drifting.Tick();
        if (RaceHUDPanel* hud = HudOf(*this)) hud->SetDriftingBoostProgres(drifting.Seconds());
        // driftReady lets the sound play just once per drift, though the time stays above the
        // limit.
        if (!driftReady && drifting.HasReached(kDriftChargeSeconds)) {
            driftReady = true;
            if (isPlayer) AudioManager::Instance()->Play2DClip(CharactersAudioData::Instance()->driftFull);
        }
    }
    if (hitTrailsRotationRoot->Object().IsActive()) {
        hitTrailsRotationRoot->Rotate(kUp * (kHitTrailDegreesPerSecond * Time::Delta()));
    }
}

void BaseKart::OnLateUpdate() {
    // A paused game has a delta of 0, by which the velocity below would be divided.
    if (Time::Delta() == 0) return;
    const Quat roll = AngleAxis(-Time::Delta() * speed * kWheelDegreesPerUnit, kForward);
    // Normalized each time, as rounding errors would otherwise build up over thousands of small
    // turns.
    for (const Ref<Transform>& tire : tires) tire->SetLocalRotation(glm::normalize(tire->LocalRotation() * roll));
    const Vec3 position = Pose().Position();
    velocity = (position - std::exchange(lastPosition, position)) / Time::Delta();
}

void BaseKart::SetTargetAcceleration(float accel, float smoothTime) {
    accelerationInterpolator.targetValue = accel;
    // A smoothTime of 0 or less means the kart's own acceleration.
    accelerationInterpolator.smoothTime = smoothTime > 0 ? smoothTime : acceleration;
}

void BaseKart::SetRubberbanding(float factor, float frequency) {
    rubberbandingInterpolator.targetValue = factor;
    rubberbandingInterpolator.smoothTime = frequency;
}

void BaseKart::KnockBack() {
    // A faster kart is thrown back harder: an acceleration of 0.8 gives 0.8, while 0.1 is raised
    // to 0.25. Then the kart speeds up again from 0.
    knockBackInterpolator.ResetAndTarget(std::max(KNOCKBACK_FORCE, GetCurrentAcceleration()), 0);
    accelerationInterpolator.ResetAndTarget(0, 1);
}

Routine BaseKart::TriggerSlowdown(float time) {
    powerupSpeedMultiplier = kSlowdownFactor;
    co_await Seconds(time);
    powerupSpeedMultiplier = 1;
}

void BaseKart::TurnAbout(float seconds) {
    Tweens::TweenFloat(*this, 0, 180, {seconds, EEaseType::EaseInOutQuad},
                       [this, start = Forward()](float turn) { SetDirection(AngleAxis(turn, kUp) * start); });
}

void BaseKart::SetLeaningAnimationIntensity(float intensity) {
    SetAnimatorFloat("Direction", std::clamp(isPlayer ? intensity : -intensity, -1.f, 1.f));
}

void BaseKart::SetAnimatorFloat(std::string_view parameter, float value) {
    if (kartAnimator) kartAnimator->SetFloat(parameter, value);
    if (characterAnimator) characterAnimator->SetFloat(parameter, value);
}

void BaseKart::StartDrifting(float driftDirection) {
    if (!_isGrounded) return;
    Audio()->PlayLoop(CharactersAudioData::Instance()->driftLoop);
    // Cleared by hand so that FollowGround stops levelling the kart and looks for the landing, and
    // a second drift can't start in the air.
    _isGrounded = false;
    _isDrifting = true;
    driftReady = false;
    drifting.Restart();
    driftInterpolator.targetValue = driftDirection;
    CachedRigidbody()->AddImpulse(kUp * JUMP_FORCE);
}

void BaseKart::StopDrifing() {
    // A repeated call does nothing, so the boost can't be given twice for one drift.
    if (!std::exchange(_isDrifting, false)) return;
    Audio()->StopLoop();
    driftInterpolator.targetValue = 0;
    if (RaceHUDPanel* hud = HudOf(*this)) hud->HideDriftingBoostProgressBar();
    if (!drifting.HasReached(kDriftChargeSeconds)) return;

    driftReady = false;
    Audio()->PlaySound(CharactersAudioData::Instance()->driftRelease);
    Audio()->PlayVoice(CharacterShouts::OnJumpOrDrift);
    SpeedBoost()->ApplyDriftingBoost();
    if (!isPlayer) return;
    MissionManager::IncrementMission(MissionType::Drift_Race);
    EventManager::TriggerEvent(EZurazUdezEvent::PlayerDrift);
    // The timer still holds the length of the drift, as it ticks only while drifting. A long drift
    // counts for both missions.
    if (drifting.HasReached(kLongDriftSeconds)) MissionManager::IncrementMission(MissionType::Drift_Seconds);
}

void BaseKart::CancelDrift() {
    // Must come first: with the time back at 0, StopDrifing ends the drift but returns before the
    // boost, the sounds and the missions.
    drifting.Restart();
    StopDrifing();
}

}  // namespace ZurazUdez
