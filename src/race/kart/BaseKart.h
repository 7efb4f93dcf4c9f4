// What makes a kart drive. Six followers (throttle, knock-back, heading, hit push, drift and rubber band) are combined
// in each physics step into one move of its body; controllers, contacts, boosts and items act by aiming them.
// Every read of a follower advances it, so how often each is read is a part of the handling.
#pragma once

#include "collection/cards/Roster.h"
#include "engine/scene/Stopwatch.h"
#include "framework/general/OptimizedGameObject.h"
#include "framework/general/SDInterpolator.h"
#include "race/data/UpgradeInformation.h"

namespace Engine {
class Material;
struct Sprite;
}  // namespace Engine

namespace ZurazUdez {

class KartAlphaLocationInTrack;
class KartAudio;
class KartCollisions;
class KartParticles;
class KartPowerupUsage;
class KartSpeedBoost;
class KartTrackProgress;
class Sparks;
class TeamComponentData;
class TrackData;
class Waypoint;

class BaseKart : public OptimizedGameObject {
public:
    // How far a kart's origin rides above the road.
    static constexpr float kRideHeight = 0.85f;
    // The seconds that a drift must last to earn its boost.
    static constexpr float kDriftChargeSeconds = 1;
    static constexpr float DEFAULT_BUMP_STRENGTH = 0.33f;
    static constexpr std::string_view kDriveState = "Drive", kHitState = "Hit";
    static constexpr std::string_view kPlayerTag = "Player", kRivalTag = "Kart";

    static void Describe(Schema<BaseKart>& schema);
    // The local player's.
    static BaseKart* PlayerKart() { return Shared<Ref<BaseKart>>(); }

    virtual void SetupAsPlayer();
    virtual void ResetToTrack(Waypoint& /*resetPoint*/) {}
    // False for the copy of a kart that another machine drives.
    virtual bool IsLocal() const { return true; }

    Ref<KartAlphaLocationInTrack> AlphaLocationInTrack();
    Ref<KartTrackProgress> TrackProgress();
    Ref<KartCollisions> Collisions();
    Ref<KartSpeedBoost> SpeedBoost();
    Ref<KartParticles> Particles();
    Ref<KartPowerupUsage> PowerupUsage();
    Ref<KartAudio> Audio();

    bool IsPlayer() const { return isPlayer; }
    // Spinning after a hit.
    bool IsHit();
    bool IsGrounded() const { return _isGrounded; }
    void SetGrounded(bool value) { _isGrounded = value; }
    bool IsDrifting() const { return _isDrifting; }
    float DriftingTime() const { return drifting.Seconds(); }
    // The same, to hold against a threshold.
    const Stopwatch& DriftTimer() const { return drifting; }
    // The greatest height above the road since it last touched it.
    float MaxGroundDistance() const { return maxGroundDistance; }
    // In units a second; negative while it is knocked back.
    float Speed() const { return speed; }
    Vec3 Velocity() const { return velocity; }
    // Where it is heading, without the angle that a drift or a landing gives its looks.
    Vec3 Forward() const { return rotation * kForward; }
    // Laps, and the fraction of the current one.
    float RaceProgress();
    // 0 for the leader.
    int GetRank() const { return rank; }
    void SetRank(int value) { rank = value; }

    // A smooth time of 0 or less stands for the kart's own `acceleration`.
    void SetTargetAcceleration(float accel, float smoothTime = -1);
    // The throttle jumps there, and rises again.
    void SetAcceleration(float newAcceleration) {
        accelerationInterpolator.ResetAndTarget(newAcceleration, 1, acceleration);
    }
    float GetCurrentAcceleration() { return accelerationInterpolator.Value(); }
    void SetRubberbanding(float factor, float frequency);
    void KnockBack();
    // A push that is added whole to each step's move while it dies away.
    void SetHitForce(Vec3 hitForce) { hitForceInterpolator.ResetAndTarget(hitForce, {}); }
    float BumpStrength() const { return bumpStrength; }
    void SetBumpStrength(float strength) { bumpStrength = strength; }
    void ResetBumpStrength() { bumpStrength = DEFAULT_BUMP_STRENGTH; }
    float PowerupSpeedMultiplier() const { return powerupSpeedMultiplier; }
    void SetPowerupSpeedMultiplier(float factor) { powerupSpeedMultiplier = factor; }
    // Half speed for that long.
    Routine TriggerSlowdown(float time);

    // The heading's smooth time in seconds: the shorter, the tighter it turns.
    float Steering() const { return steering; }
    void SetSteering(float smoothTime) { directionInterpolator.smoothTime = steering = smoothTime; }
    void SetDirection(Vec3 direction) { directionInterpolator.InstantValue(direction); }
    void SetTargetDirection(Vec3 direction) { directionInterpolator.targetValue = direction; }
    // Swings the heading round by half a turn in that time, whatever the controller wants.
    void TurnAbout(float seconds);
    void SetLeaningAnimationIntensity(float intensity);
    // On the kart's and the driver's animators alike.
    void SetAnimatorFloat(std::string_view parameter, float value);

    // To the right for 1 and to the left for -1. It begins with a hop, and so only on the ground.
    void StartDrifting(float driftDirection);
    // With a boost if the drift was long enough.
    void StopDrifing();
    void CancelDrift();

    // By an item, against which invulnerability is no help.
    void GetHitBy(BaseKart* other, std::string_view powerupName);
    // By an obstacle.
    void GetHitByObj();
    bool IsInvulnerable() const { return isInvulnerable; }
    void SetInvincibility(bool value) { isInvulnerable = value; }
    Routine Invulnerability();
    void DropCoin();

    // Shows the kart, its wheels and its driver in one material; with none, each in its own again.
    void Repaint(const std::shared_ptr<Material>& material);

    // In units a second, before all factors. The boost rewrites it in every frame.
    float maxSpeed = 40;
    // The throttle's smooth time in seconds.
    float acceleration = 2;
    // Degrees added to its pitch, for looks only.
    float rampJumpRoration = 0;
    MiniCharacters character{};
    std::string miniName;
    std::shared_ptr<const Sprite> indicatorIcon;

    Ref<Transform> modelTransform, hitTrailsRotationRoot;
    Ref<Animator> kartAnimator, characterAnimator;
    Ref<Sparks> sparks;

    // With the attacker and the item's name, when a hit is accepted.
    Signal<BaseKart*, std::string_view> onHit;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    // The two models, as they were put on the kart.
    struct Models {
        SceneObject& kart;
        SceneObject& driver;
    };

    // Gives the kart the looks, voice, name and handling of the ticket's team.
    Models BuildFromTicket(const TrackData& ticket);
    // Its two halves.
    Models DressFromTicket(const TrackData& ticket);
    void SetStatPoints(const std::function<float(EStat)>& pointsOf);
    // Only the looks, voice and name, without stickers or skin.
    Models BuildModels(const TeamComponentData& driver, const TeamComponentData& kart, const TeamComponentData& wheels);
    void SetTopSpeed(float value);
    // For a copy that runs no physics steps: what its wheels and its skid marks go by.
    void ShowMotion(float shownSpeed, bool showsDrift) {
        speed = shownSpeed;
        _isDrifting = showsDrift;
    }

private:
    void OnGameStarted();
    void FollowGround();

    float steering = 0.1f;
    // The share of `maxSpeed` that a full drift adds.
    float driftingSpeedIncrease = 0.125f;
    std::vector<Ref<Transform>> tires;
    // Each renderer of the models, with its own material.
    std::vector<std::pair<Ref<Renderer>, std::shared_ptr<Material>>> paintwork;

    FloatSDInterpolator accelerationInterpolator, knockBackInterpolator, driftInterpolator, rubberbandingInterpolator;
    Vector3SDInterpolator directionInterpolator, hitForceInterpolator;
    // The heading, tilted to the ground.
    Quat rotation;
    Vec3 lastPosition, velocity;
    float speed = 0, powerupSpeedMultiplier = 1, bumpStrength = DEFAULT_BUMP_STRENGTH;
    float maxGroundDistance = 0;
    Stopwatch drifting;
    int rank = 5;
    bool isPlayer = false, _isGrounded = true, _isDrifting = false, driftReady = false, isInvulnerable = false;
    LayerMask trackLayer;

    Ref<KartAlphaLocationInTrack> alphaLocationInTrack;
    Ref<KartTrackProgress> trackProgress;
    Ref<KartCollisions> collisions;
    Ref<KartSpeedBoost> speedBoost;
    Ref<KartParticles> particles;
    Ref<KartPowerupUsage> powerupUsage;
    Ref<KartAudio> audio;
};

}  // namespace ZurazUdez
