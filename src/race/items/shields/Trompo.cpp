// A spinning top that takes its kart's place: faster than the kart, and faster still for each thing that it bumps.
#include "engine/audio/AudioSource.h"
#include "framework/audio/Volumes.h"
#include "progression/missions/MissionType.h"
#include "race/items/shields/Shield.h"
#include "race/kart/KartCollisions.h"
#include "race/kart/KartSpeedBoost.h"

namespace ZurazUdez {

// Whatever Use changes on the kart, OnDestroy has to set back; a new change needs its counterpart
// there.
class Trompo final : public Shield {
public:
    static void Describe(Schema<Trompo>& schema) { schema.Inherit<Shield>().Required("wallBump", &Trompo::wallBump); }

    void Use() override {
        Shield::Use();
        owner->SetBumpStrength(kBumpStrength);
        owner->Collisions()->ignoreWallCollisionDownsides = true;
        owner->SetPowerupSpeedMultiplier(kSpeedFactor);
        // Kept apart from the owner, so Boost does not depend on it.
        kartSpeedBoost = owner->SpeedBoost();
    }

private:
    static constexpr float kBumpStrength = 0.75f, kSpeedFactor = 1.2f;

    void TweenUpdate(float value) override {
        Shield::TweenUpdate(value);
        // The kart's model mirrors the top: at 0.3 the top has 0.3 of its size and the kart 0.7.
        // The shrinking at the end thus brings the kart back.
        if (owner) owner->modelTransform->SetLocalScale(1 - value);
    }

    void DoOnTriggerEnter(Collider& other) override {
        Shield::DoOnTriggerEnter(other);
        // Walls and karts only; items give their boost through SpecialCollisionCase.
        if (other.Tag() != "Wall" && !KartOf(other)) return;
        // Only rivals count for the mission, though any kart gives the boost.
        if (other.Tag() == BaseKart::kRivalTag) CountIfPlayers(MissionType::SpinningTop_Hit);
        selfSfxSource->PlayOneShot(wallBump, SfxVolume());
        Boost();
    }

    void SpecialCollisionCase(EPowerUps) override { Boost(); }

    void Boost() {
        if (kartSpeedBoost) kartSpeedBoost->ApplyDriftingBoost();
    }

    void OnDestroy() override {
        if (owner) {
            // Set outright, as the top may end before its shrinking has run.
            owner->modelTransform->SetLocalScale(1);
            owner->SetPowerupSpeedMultiplier(1);
            owner->ResetBumpStrength();
            owner->Collisions()->ignoreWallCollisionDownsides = false;
        }
        // Last, because it releases the owner that the lines above need.
        Shield::OnDestroy();
    }

    std::shared_ptr<AudioClip> wallBump;
    Ref<KartSpeedBoost> kartSpeedBoost;
};

const Registered<Trompo> registered;

}  // namespace ZurazUdez
