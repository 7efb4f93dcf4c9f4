// An item that hits many karts, takes their items, and leaves a flock round each that halves its speed for a while:
// longest for the leader.
#include "framework/audio/AudioSourceExtensions.h"
#include "framework/audio/Volumes.h"
#include "framework/pooling/PoolManager.h"
#include "race/flow/GameManager.h"
#include "race/items/ItemEffects.h"
#include "race/items/KartPowerupUsage.h"
#include "race/items/striking/Omnihit.h"

namespace ZurazUdez {

class Birds final : public PoolManaged {
public:
    static void Describe(Schema<Birds>& schema) {
        schema.Inherit<PoolManaged>()
            .Required("hitParticles", &Birds::hitParticles)
            .Required("sfxSound", &Birds::sfxSound);
    }

    // The flock becomes a child of the kart, so it travels with it until Pester hands it back to
    // the pool.
    void AttachToKart(BaseKart& kart, float lifetime) {
        Object().SetParent(&kart.Object());
        // Set after the parent, since these values are relative to it. A flock from the pool may
        // still hold the pose of its last use.
        Pose().SetLocal({}, {}, Vec3(1));
        AudioSourceExtensions::Play(RequireComponent<AudioSource>(), sfxSound, SfxVolume(), 1);
        SpawnEffect(hitParticles, kart.Pose().Position());
        StartRoutine(Pester(&kart, lifetime));
    }

private:
    Routine Pester(Ref<BaseKart> kart, float lifetime) {
        // Waits for the kart's own slowdown routine, so the flock vanishes just when the kart
        // regains its speed.
        co_await kart->TriggerSlowdown(lifetime);
        Despawn();
    }

    Ref<PoolManaged> hitParticles;
    std::shared_ptr<AudioClip> sfxSound;
};

class ConfusingBirds final : public Omnihit {
public:
    static void Describe(Schema<ConfusingBirds>& schema) {
        schema.Inherit<Omnihit>()
            .Required("maxTimeStunned", &ConfusingBirds::maxTimeStunned)
            .Required("minTimeStunned", &ConfusingBirds::minTimeStunned)
            .Required("birdPrefab", &ConfusingBirds::birdPrefab);
    }

    void HitKart(BaseKart& kart) override {
        Omnihit::HitKart(kart);
        // Ranks count from 0, so place runs from 1 / karts for the leader to 1 for the last. With
        // four karts, a maximum of 8 and a minimum of 4, the leader gets Lerp(8, 4, 0.25) = 7
        // seconds and the last kart 4. The 1.f keeps the division from being done in integers.
        const float place = (kart.GetRank() + 1.f) / GameManager::Instance()->Ranks().size();
        auto& birds = PoolManager::CreatePoolForPrefab(*birdPrefab).Spawn(&kart.Object()).RequireComponent<Birds>();
        birds.AttachToKart(kart, Lerp(maxTimeStunned, minTimeStunned, place));
        kart.PowerupUsage()->DestroyPowerup();
    }

private:
    float maxTimeStunned = 0, minTimeStunned = 0;
    Ref<Birds> birdPrefab;
};

const Registered<Birds, ConfusingBirds> registered;

}  // namespace ZurazUdez
