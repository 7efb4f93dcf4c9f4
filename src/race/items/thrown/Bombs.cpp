// The thrown items that burst as they land, and hit every other kart near them, shielded or not.
#include "progression/missions/MissionManager.h"
#include "race/items/ItemEffects.h"
#include "race/items/thrown/Throwable.h"
#include "race/kart/BaseKart.h"

namespace ZurazUdez {

class Bomb : public Throwable {
public:
    static void Describe(Schema<Bomb>& schema) {
        schema.Inherit<Throwable>()
            .Required("explosionPrefab", &Bomb::explosionPrefab)
            .Field("explosionRadius", &Bomb::explosionRadius);
    }

protected:
    // Tells how many karts it hit.
    int Burst(std::string_view name) {
        ReleaseOwner();
        PlayOnOwner(sfxOnHit);
        SpawnEffect(explosionPrefab, Pose().Position(), nullptr, owner ? &owner->Object() : nullptr);
        const int victims = StrikeAround(explosionRadius, kUp, name);
        DestroySelf();
        return victims;
    }

private:
    Ref<PoolManaged> explosionPrefab;
    float explosionRadius = 10;
};

class GasTank final : public Bomb {
    void EndTween() override {
        for (int left = Burst("Gas Tank"); left > 0; --left) MissionManager::IncrementMission(MissionType::GasTank_Hit);
    }
};

class Chipote final : public Bomb {
    void EndTween() override { Burst("Chipote"); }
};

const Registered<GasTank, Chipote> registered;

}  // namespace ZurazUdez
