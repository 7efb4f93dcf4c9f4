/*
 * Turns contacts into effects on a kart. OnCreate ties tags to handlers, which act mostly through
 * the kart's own calls (hit push, knock-back, throttle, boost); only ramp impulses and the step
 * back from a wall touch the body directly. Carried between contacts are the ramp jump under way,
 * which pays out at the next landing, the last position at a wall, to which a head-on kart is
 * returned, and the lap at which each flag gate last counted.
 */
#include "race/kart/KartCollisions.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/events/EventManager.h"
#include "framework/gameplay/Health.h"
#include "framework/tweening/Tweens.h"
#include "race/flow/GameManager.h"
#include "race/items/KartPowerupUsage.h"
#include "race/items/boxes/Barrel.h"
#include "race/items/shields/Shield.h"
#include "race/kart/KartAudio.h"
#include "race/kart/KartParticles.h"
#include "race/kart/KartSpeedBoost.h"
#include "race/kart/KartTrackProgress.h"
#include "race/kart/Sparks.h"
#include "race/pickups/Clock.h"
#include "race/pickups/Coin.h"

namespace ZurazUdez {
namespace {

constexpr float kShortJumpImpulse = 60, kLongJumpImpulse = 100;
// In real seconds: the flight before a long jump freezes the race, and the freeze.
constexpr float kLongJumpRise = 1, kLongJumpFreeze = 5;
constexpr float kLandingPitch = -45, kLandingWobbleSeconds = 1;
// The height above the road, in units, beyond which a landing throws sparks.
constexpr float kSparkingFall = 1;

constexpr float kKartPush = 0.15f;
constexpr float kBumpDamage = 5;
// A wall that is met within this many degrees of square on knocks the kart back.
constexpr float kHeadOnAngle = 30;
// The share of its throttle that a scraping kart aims for, and of its top speed at which it comes free.
constexpr float kScrapeThrottle = 0.25f, kSlowestScrape = 0.4f;

// Objects that share a tag are told apart by a word in their name, so renaming one can change what
// it does.
bool IsNamed(const Collider& collider, std::string_view word) {
    return Contains(collider.Object().Name(), word);
}

bool IsHeadOn(const Transform& kart, const ContactPoint& wall) {
    // The normal points out of the wall, so it is reversed to compare with the heading: 0 degrees
    // is square on, 20 knocks back, 45 scrapes, and a kart with its back to the wall is near 180.
    return Angle(kart.Forward(), -wall.normal) < kHeadOnAngle;
}

}  // namespace

const Registered<KartCollisions> registered;

void KartCollisions::Describe(Schema<KartCollisions>& schema) {
    schema.Required("collisionSparks", &KartCollisions::collisionSparks)
        .Field("wallSFX", &KartCollisions::wallSFX)
        .Field("waterLoop", &KartCollisions::waterLoop)
        .Field("kartsSFX", &KartCollisions::kartsSFX)
        .Field("rampSFX", &KartCollisions::rampSFX)
        .Field("rampLandSFX", &KartCollisions::rampLandSFX)
        .Field("powerupSFX", &KartCollisions::powerupSFX);
}

int KartCollisions::AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
    // The cross product lies along up or against it, depending on the side. With fwd (0, 0, 1),
    // targetDir (1, 0, 0) and up (0, 1, 0) the result is 1; parallel or opposite directions give
    // 0.
    const float side = Dot(Cross(fwd, targetDir), up);
    return (side > 0) - (side < 0);
}

void KartCollisions::OnCreate() {
    kart = &RequireComponent<BaseKart>();
    AddTriggerEnterAction("Item", [this](Collider& item) { OnItemEnter(item); });
    AddTriggerEnterAction("Ramp", [this](Collider& ramp) { OnRampEnter(ramp); });
    AddCollisionEnterAction("Track", [this](const Collision&) { OnTrackEnter(); });
    AddCollisionExitAction("Track", [this](const Collision&) { kart->SetGrounded(false); });
    for (const char* tag : {"Kart", "Player"}) {
        AddCollisionEnterAction(tag, [this](const Collision& collision) { OnKartEnter(collision); });
    }
    for (const char* tag : {"Wall", "Obstacle"}) {
        AddCollisionEnterAction(tag, [this](const Collision& collision) { OnWallEnter(collision); });
        AddCollisionStayAction(tag, [this](const Collision& collision) { OnWallStay(collision); });
        AddCollisionExitAction(tag, [this](const Collision&) { OnWallExit(); });
    }
    AddCollisionEnterAction("Powerup", [this](const Collision& collision) {
        Log::Debug("OnPowerupCollisionEnter {}", collision.collider.Object().Name());
        OnPowerupEnter(collision.collider);
    });
    AddTriggerEnterAction("PowerupTrigger", [this](Collider& powerup) {
        Log::Debug("OnPowerupTriggerEnter {}", powerup.Object().Name());
        if (!GameManager::Instance()->IsGameFinished()) OnPowerupEnter(powerup);
    });
    AddCollisionEnterAction("HitObj", [this](const Collision&) { kart->GetHitByObj(); });
    AddTriggerEnterAction("HitObj", [this](Collider&) { kart->GetHitByObj(); });
    AddTriggerEnterAction("RespawnTrigger", [this](Collider&) {
        // A kart without track progress has no waypoint to return to and is left where it is.
        if (KartTrackProgress* progress = kart->TrackProgress()) kart->ResetToTrack(*progress->LastWaypoint());
    });
    AddTriggerEnterAction("Water", [this](Collider&) { SetInWater(true); });
    AddTriggerExitAction("Water", [this](Collider&) { SetInWater(false); });
}

void KartCollisions::OnItemEnter(Collider& item) {
    if (IsNamed(item, "Coin")) item.RequireComponent<Coin>().GetPickedUpBy(*kart);
    if (IsNamed(item, "Barrel")) item.RequireComponent<Barrel>().GetBrokenBy(*kart);
    if (!kart->IsPlayer()) return;
    if (IsNamed(item, "Clock")) item.RequireComponent<Clock>().GetPickedUp();
    if (IsNamed(item, "Flags")) PassFlagGate(item.Object());
}

void KartCollisions::PassFlagGate(const SceneObject& gate) {
    const Ref<KartTrackProgress> progress = kart->TrackProgress();
    const int lap = progress ? progress->CurrentLap() : 0;
    // try_emplace stores the lap only at the first pass. With 1 stored, another pass on lap 1 is
    // ignored, as is one after falling back to lap 0; lap 2 counts and is stored.
    const auto [counted, isFirst] = flagGateLaps.try_emplace(&gate, lap);
    // A lap lost by driving back over the line does not open the gate again.
    if (!isFirst && lap <= counted->second) return;
    counted->second = lap;
    EventManager::TriggerEvent(EZurazUdezEvent::PlayerPassedThroughFlag, 1);
}

void KartCollisions::OnRampEnter(Collider& ramp) {
    kart->Audio()->PlaySound(rampSFX);
    // A ramp whose name has neither word makes its sound but marks no jump for the landing to
    // reward.
    if (IsNamed(ramp, "Short")) {
        CachedRigidbody()->AddImpulse(kUp * kShortJumpImpulse);
        rampJump = EJumpType::Short;
        if (kart->characterAnimator) kart->characterAnimator->Play("ShortJump");
        kart->Audio()->PlayVoice(CharacterShouts::OnJumpOrDrift);
        if (kart->IsPlayer()) EventManager::TriggerEvent(EZurazUdezEvent::PlayerShortJump);
    } else if (IsNamed(ramp, "Long")) {
        StartRoutine(LongJumpCoroutine());
        rampJump = EJumpType::Long;
        if (kart->IsPlayer()) EventManager::TriggerEvent(EZurazUdezEvent::PlayerLongJump);
    }
}

Routine KartCollisions::LongJumpCoroutine() {
    CachedRigidbody()->AddImpulse(kUp * kLongJumpImpulse);
    co_await RealSeconds(kLongJumpRise);
    Time::SetScale(0);
    // Real seconds, because at a time scale of 0 game time stands still and the wait would not
    // end.
    co_await RealSeconds(kLongJumpFreeze);
    Time::SetScale(1);
}

void KartCollisions::OnTrackEnter() {
    kart->SetGrounded(true);
    if (kart->MaxGroundDistance() > kSparkingFall) kart->sparks->Play();
    // Taken and cleared in one step, so a ramp jump is rewarded once, and a landing without one
    // skips this block.
    if (std::exchange(rampJump, EJumpType::None) != EJumpType::None) {
        kart->Audio()->PlaySound(rampLandSFX);
        kart->SpeedBoost()->ApplyLandingBoost();
        // The pitch starts at -45 degrees and springs back to 0 within a second, overshooting on
        // the way as elastic easing does.
        Tweens::TweenFloat(*this, kLandingPitch, 0, {kLandingWobbleSeconds, EEaseType::EaseOutElastic},
                           [this](float pitch) { kart->rampJumpRoration = pitch; });
    }
    onLanded();
}

void KartCollisions::OnKartEnter(const Collision& collision) {
    kart->Audio()->PlaySound(kartsSFX);
    const Transform& model = *kart->modelTransform;
    const int side = AngleDir(model.Forward(), collision.collider.Pose().Forward(), model.Up());
    Animator* const driver = kart->characterAnimator;
    // No flinch while the driver is hit, cheering, boosted or already flinching, so that it does
    // not cut into those animations. Parallel headings give side 0 and no flinch either.
    if (driver && side != 0 && !kart->IsHit() && !driver->GetBool("success") && driver->GetFloat("SpeedBoost") <= 0 &&
        !driver->GetBool("ColL") && !driver->GetBool("ColR")) {
        const std::string_view flinch = side > 0 ? "ColL" : "ColR";
        driver->SetTrigger(flinch);
        kart->kartAnimator->SetTrigger(flinch);
    }
    TakeBumpDamage();
    kart->SetHitForce(collision.contact.normal * kKartPush);
    PlaySparksAt(collision.contact);
}

void KartCollisions::OnWallEnter(const Collision& collision) {
    collisionEnterPos = Pose().Position();
    kart->CancelDrift();
    kart->Audio()->PlaySound(wallSFX);
    TakeBumpDamage();
    if (IsHeadOn(Pose(), collision.contact)) {
        kart->KnockBack();
        if (!ignoreWallCollisionDownsides) kart->SpeedBoost()->Stop();
    } else {
        // A glancing contact pushes the kart off and cuts its throttle: at 0.8 it now aims for
        // 0.2, until OnWallExit aims it at 1 again. Reading the current throttle also advances its
        // follower.
        kart->SetHitForce(collision.contact.normal * kart->BumpStrength());
        if (!ignoreWallCollisionDownsides)
            kart->SetTargetAcceleration(kart->GetCurrentAcceleration() * kScrapeThrottle);
    }
    PlaySparksAt(collision.contact);
}

// Only a kart that drives head on into the wall is knocked back: one with its side or its back to it would be held
// there for good. It scrapes along instead, and is pushed clear before the cut throttle can bring it to a halt.
void KartCollisions::OnWallStay(const Collision& collision) {
    PlaySparksAt(collision.contact);
    // The speed check keeps a kart that is already thrown back, and so has a negative speed, from
    // being knocked back anew in each step.
    if (IsHeadOn(Pose(), collision.contact) && kart->Speed() > 0) {
        Pose().SetPosition(collisionEnterPos);
        kart->KnockBack();
        return;
    }
    // Moves along with a scraping kart, so that a later head-on contact puts it back where it last
    // was, not where it first touched.
    collisionEnterPos = Pose().Position();
    // With a top speed of 40, the push comes below 16.
    if (kart->Speed() < kart->maxSpeed * kSlowestScrape) {
        kart->SetHitForce(collision.contact.normal * kart->BumpStrength());
    }
}

void KartCollisions::OnWallExit() {
    if (!ignoreWallCollisionDownsides) kart->SetTargetAcceleration(1);
}

void KartCollisions::OnPowerupEnter(Collider& powerup) {
    const Shield* shield = kart->PowerupUsage()->LiveShield();
    // A shield that takes the hit ends it here, with neither the sound nor the item's effect.
    if (shield && shield->PreventDamage()) return;
    kart->Audio()->PlaySound(powerupSFX);
    if (auto* item = powerup.GetComponent<PowerupBase>()) item->HitKart(*kart);
}

void KartCollisions::SetInWater(bool isInWater) {
    kart->Particles()->ReleaseSplashWater(isInWater);
    isInWater ? kart->Audio()->PlayLoop(waterLoop) : kart->Audio()->StopLoop();
}

void KartCollisions::TakeBumpDamage() {
    // Health is optional: on a kart without it, bumps do no damage.
    if (Health* health = GetComponent<Health>()) health->ApplyDamage(kBumpDamage);
}

void KartCollisions::PlaySparksAt(const ContactPoint& contact) {
    // One effect serves all contacts, so it is moved to the latest before it plays.
    collisionSparks->Pose().SetPositionAndRotation(contact.point, LookRotation(contact.normal));
    collisionSparks->Play();
}

}  // namespace ZurazUdez
