/*
 * Gives its owner a shield and times its life with two tweens, queued together in Use: one grows
 * it, the delayed one shrinks it and ends in DestroySelf. Contacts in between are sorted into
 * items fended off and karts struck. OnDestroy takes back the invincibility and the sound, however
 * the shield came to its end. Subclasses change the look by overriding TweenUpdate, which both
 * tweens drive.
 */
#include "race/items/shields/Shield.h"

#include "engine/physics/Collider.h"
#include "framework/audio/AudioSourceExtensions.h"
#include "framework/audio/Volumes.h"
#include "framework/events/EventManager.h"
#include "framework/tweening/Tweens.h"
#include "progression/missions/MissionManager.h"
#include "race/items/ItemEffects.h"
#include "race/items/KartPowerupUsage.h"

namespace ZurazUdez {

const Registered<Shield> registered;

constexpr float kGrowSeconds = 0.5f;

void Shield::Describe(Schema<Shield>& schema) {
    schema.Inherit<PowerupBase>()
        .Required("effectDuration", &Shield::effectDuration)
        .Field("rotationSpeed", &Shield::rotationSpeed)
        .Field("preventDamage", &Shield::preventDamage)
        .Field("causeDamage", &Shield::causeDamage)
        .Field("rotationRoot", &Shield::rotationRoot)
        .Required("sfxActivatedLoop", &Shield::sfxActivatedLoop)
        .Field("sfxDefend", &Shield::sfxDefend);
}

void Shield::OnEnable() {
    EventManager::StartListening(EZurazUdezEvent::GameFinished, this, &Shield::Silence);
}

void Shield::OnDisable() {
    EventManager::StopListening(EZurazUdezEvent::GameFinished, this, &Shield::Silence);
}

void Shield::Silence() {
    if (selfSfxSource) selfSfxSource->Stop();
}

void Shield::Use() {
    PowerupBase::Use();
    selfSfxSource->loop = true;
    AudioSourceExtensions::Play(*selfSfxSource, sfxActivatedLoop, SfxVolume(), 1);
    if (preventDamage) owner->SetInvincibility(true);

    const auto resize = [this](float value) { TweenUpdate(value); };
    TweenTiming timing{kGrowSeconds, EEaseType::EaseInOutQuad};
    Tweens::TweenFloat(*this, 0, 1, timing, resize);
    // The same timing, now delayed. With an effectDuration of 5 it grows until 0.5, stands full
    // until 5, and is gone at 5.5.
    timing.delay = effectDuration;
    Tweens::TweenFloat(*this, 1, 0, timing, resize, [this] { DestroySelf(); });
}

void Shield::OnLateUpdate() {
    PowerupBase::OnLateUpdate();
    if (rotationRoot) rotationRoot->Rotate(kUp * (rotationSpeed * Time::Delta()));
}

void Shield::DoOnTriggerEnter(Collider& other) {
    PowerupBase::DoOnTriggerEnter(other);
    // Items are tested first. One that is fended off makes a sound and a clash, and never reaches
    // the kart branch.
    if (IsItem(other) && preventDamage) {
        if (powerUp == EPowerUps::CottonCandy) MissionManager::IncrementMission(MissionType::CottonCandy_Defend);
        PlayOnOwner(sfxDefend);
        SpawnClash(other.Pose().Position());
    } else if (BaseKart* kart = KartOf(other); kart && causeDamage && !kart->PowerupUsage()->LiveShield()) {
        // Reached only by karts without a live shield of their own.
        Strike(*kart);
    }
}

void Shield::OnDestroy() {
    // Comes before ReleaseOwner, which gives the kart up. Subclasses that undo more on the owner
    // do so before they call this method, for the same reason.
    if (owner) owner->SetInvincibility(false);
    ReleaseOwner();
    Silence();
}

}  // namespace ZurazUdez
