/*
 * Rewrites a kart's top speed each frame from a stored unboosted value and a timed envelope.
 * Strips, drifts and landings all end in the five-argument Apply, which fades the slow-down and
 * tries to start the envelope. OnUpdate then turns the envelope into speed, and for a local kart
 * into animation and camera effect as well.
 */
#include "race/kart/KartSpeedBoost.h"

#include "framework/events/EventManager.h"
#include "progression/missions/MissionManager.h"
#include "race/camera/RaceCamera.h"
#include "race/kart/KartAudio.h"
#include "race/kart/KartCollisions.h"
#include "race/kart/KartParticles.h"
#include "race/kart/KartSlowDown.h"
#include "race/pickups/SpeedBooster.h"

namespace ZurazUdez {
namespace {

constexpr float kSmokeSeconds = 0.25f;
constexpr float kDriftCameraWeight = 0.5f;

}  // namespace

const Registered<KartSpeedBoost> registered;

void KartSpeedBoost::Describe(Schema<KartSpeedBoost>& schema) {
    schema.Field("speedBoostMultiplier", &KartSpeedBoost::speedBoostMultiplier)
        .Field("easeIn", &KartSpeedBoost::easeIn)
        .Field("easeOut", &KartSpeedBoost::easeOut)
        .Field("duration", &KartSpeedBoost::duration)
        .Field("landingBoostDuration", &KartSpeedBoost::landingBoostDuration)
        .Field("driftingBoostDuration", &KartSpeedBoost::driftingBoostDuration)
        .Field("speedStripSFX", &KartSpeedBoost::speedStripSFX);
}

void KartSpeedBoost::OnCreate() {
    // Has to be read before the first OnUpdate, which overwrites the kart's value with the boosted
    // one.
    maxSpeed = CachedKart()->maxSpeed;
    CachedKart()->Collisions()->AddTriggerEnterAction("Booster", [this](Collider& strip) { OnSpeedStrip(strip); });
}

void KartSpeedBoost::Apply(float inDuration, float inEaseIn, float inEaseOut, float inCameraWeight, float weight) {
    // The slow-down fades even if the boost below does not start.
    RequireComponent<KartSlowDown>().Stop();
    // A refused start leaves the running boost with its own camera weight and releases no new
    // smoke.
    if (!boostAnimationCurve.Start(Time::Now(), {inDuration, inEaseIn, inEaseOut}, weight)) return;
    cameraWeight = inCameraWeight;
    CachedKart()->Particles()->ReleaseDriftSmoke(kSmokeSeconds);
}

void KartSpeedBoost::ApplyDriftingBoost() {
    // The speed gets the full weight and only the camera gets half: at the envelope's peak of 1,
    // the camera receives 0.5.
    Apply(driftingBoostDuration, easeIn, easeOut, kDriftCameraWeight, 1);
}

void KartSpeedBoost::OnUpdate() {
    BaseKart& kart = *CachedKart();
    const float boost = boostAnimationCurve.At(Time::Now());
    // Starting from the stored base keeps boosts from piling up over frames: base 20, multiplier
    // 1.5 and envelope 0.5 give 25. It runs before the locality check, so karts driven elsewhere
    // get it too.
    kart.maxSpeed = Lerp(maxSpeed, maxSpeed * speedBoostMultiplier, boost);
    if (!kart.IsLocal()) return;
    kart.SetAnimatorFloat("SpeedBoost", boost);
    // There is one camera for all karts, so another kart writing here would overwrite the player's
    // value.
    if (RaceCamera* camera = RaceCamera::Instance(); camera && kart.IsPlayer())
        camera->speedBoost = boost * cameraWeight;
}

void KartSpeedBoost::OnSpeedStrip(Collider& strip) {
    BaseKart& kart = *CachedKart();
    // Unlike slow ground, a strip does nothing at all for a kart that is hit, not even play its
    // sound.
    if (kart.IsHit()) return;
    kart.Audio()->PlaySound(speedStripSFX);
    if (auto* booster = strip.GetComponent<SpeedBooster>()) booster->Activate();
    Apply();
    // The player's strip counts for missions even when a longer boost was running and Apply
    // changed nothing.
    if (!kart.IsPlayer()) return;
    MissionManager::IncrementMission(MissionType::SpeedBooster);
    MissionManager::IncrementMission(MissionType::SpeedBooster_Race);
    EventManager::TriggerEvent(EZurazUdezEvent::PlayerActivateSpeedStrip, 1);
}

}  // namespace ZurazUdez
