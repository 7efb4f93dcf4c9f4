/*
 * The hit is done at once in Use, which walks the karts from the leader down and calls the virtual
 * HitKart for each that is neither the owner nor behind a gold shield. A subclass changes the
 * effect by overriding HitKart. The item then lives on briefly before DestroySelf lets go of the
 * owner.
 */
#include "race/items/striking/Omnihit.h"

#include "race/flow/GameManager.h"
#include "race/items/ItemEffects.h"
#include "race/items/KartPowerupUsage.h"

namespace ZurazUdez {

const Registered<Omnihit> registered;

// If it hits nobody.
constexpr float kLifetime = 0.5f;

void Omnihit::Describe(Schema<Omnihit>& schema) {
    schema.Inherit<PowerupBase>().Field("type", &Omnihit::type).Required("useParticles", &Omnihit::useParticles);
}

void Omnihit::Use() {
    PowerupBase::Use();
    const GameManager::KartList ranks = GameManager::Instance()->Ranks();
    for (int rank = 0; rank < std::ssize(ranks); ++rank) {
        // An owner of rank 2 hits ranks 0 and 1 and stops at itself; a leader hits nobody.
        if (type == OmnihitType::Ahead && rank >= owner->GetRank()) {
            Log::Debug("<color=yellow>Hit {0} enemies!</color>", rank);
            break;
        }
        if (!ranks[rank] || ranks[rank] == owner) continue;
        const PowerupBase* live = ranks[rank]->PowerupUsage()->PowerupInstance();
        if (!live || live->powerUp != EPowerUps::GoldShield) HitKart(*ranks[rank]);
    }
    SpawnEffect(useParticles, {}, &owner->Object());
    CallLater("DestroySelf", kLifetime);
}

void Omnihit::DestroySelf() {
    ReleaseOwner();
    PowerupBase::DestroySelf();
}

}  // namespace ZurazUdez
