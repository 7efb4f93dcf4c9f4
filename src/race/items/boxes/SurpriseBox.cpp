// An item that opens into another one, drawn from all the game's items: often one of another driver or theme.
#include "engine/math/Random.h"
#include "race/items/ItemEffects.h"
#include "race/items/KartPowerupUsage.h"
#include "race/items/PowerUpButton.h"

namespace ZurazUdez {
namespace {

constexpr float kOpeningSeconds = 0.5f, kOpenSeconds = 2;
// Of a draw from 0 to 99.
constexpr int kLastForGeneral = 25, kLastForClassic = 69;
// Not its own.
constexpr std::array kThemes{CharacterType::Wrestler, CharacterType::Catrina, CharacterType::Halloween,
                             CharacterType::ReyesMagos, CharacterType::SanValentin};

// Takes the list by value, because the filter below erases from it and the kart's own pool must
// stay whole. Null means that nothing fitted the draw.
PowerupBase* DrawSurprise(PowerupList items) {
    const int draw = Random().Int(0, 100);
    // Of 100 draws, 0 to 25 give a general item, 26 to 69 a classic one, and 70 to 99 one of a
    // random theme.
    if (draw > kLastForClassic) {
        // Finds the first item of the theme; further ones of the same theme are not reached.
        const auto themed = std::ranges::find(items, Random().Pick(kThemes), &PowerupBase::characterType);
        return themed == items.end() ? nullptr : themed->Get();
    }
    std::erase_if(items, [&](const PowerupBase* item) {
        return draw <= kLastForGeneral ? item->IsSpecial() : item->characterType != CharacterType::Classic;
    });
    return items.empty() ? nullptr : Random().Pick(items).Get();
}

}  // namespace

class SurpriseBox final : public PowerupBase {
public:
    static void Describe(Schema<SurpriseBox>& schema) {
        schema.Inherit<PowerupBase>().Required("useParticles", &SurpriseBox::useParticles);
    }

    void Use() override {
        PowerupBase::Use();
        StartRoutine(Open(owner->PowerupUsage()));
    }

    // Takes back the pool that Open widened, also when the box ends before its routine does.
    void DestroySelf() override {
        if (owner) owner->PowerupUsage()->SetupItemPool(false);
        PowerupBase::DestroySelf();
    }

private:
    void DoLateUpdate() override { RideOnOwner(); }

    // The usage comes in as a Ref of its own and is tested after the wait, as the kart may be gone
    // by then.
    Routine Open(Ref<KartPowerupUsage> usage) {
        SpawnEffect(useParticles, owner->Pose().Position());
        // Widened before the draw, which reads availablePowerups.
        usage->SetupItemPool(true);
        co_await Seconds(kOpeningSeconds);
        if (usage) {
            PlayOnOwner(sfxOnHit);
            if (owner->IsPlayer()) PowerUpButton::Current()->LoadPowerupIcons();
            if (const PowerupBase* item = DrawSurprise(usage->availablePowerups))
                usage->AssignSpecificItem(item->powerUp);
        }
        // The wide pool stays for these two seconds too, since DestroySelf is what narrows it.
        co_await Seconds(kOpenSeconds);
        DestroySelf();
    }

    Ref<PoolManaged> useParticles;
};

const Registered<SurpriseBox> registered;

}  // namespace ZurazUdez
