// A flying sandal that goes for the leader, and circles them for a moment before it comes down.
#include "engine/animation/Animation.h"
#include "engine/scene/Scenes.h"
#include "progression/missions/MissionType.h"
#include "race/flow/GameManager.h"
#include "race/items/ItemEffects.h"
#include "race/items/homing/Follower.h"
#include "race/kart/BaseKart.h"

namespace ZurazUdez {

class Chancla final : public Follower {
public:
    static void Describe(Schema<Chancla>& schema) {
        schema.Inherit<Follower>()
            .Required("hitPrefab", &Chancla::hitPrefab)
            .Required("beforeHitAnimation", &Chancla::beforeHitAnimation);
    }

    // Karts other than the target are passed by. chaseTarget also serves as a latch:
    // CircleAndStrike clears it, so touching the victim again while circling starts no second
    // routine.
    void HitKart(BaseKart& kart) override {
        if (&kart == target && chaseTarget) StartRoutine(CircleAndStrike(&kart));
    }

    void DestroySelf() override {
        StopAllRoutines();
        // An item that ends before its strike bursts where it is. After a strike the effect has
        // already been shown on the victim.
        if (!didHit) SpawnEffect(hitPrefab, Pose().Position());
        // While circling it hangs under the victim's object, and has to leave it before it goes.
        if (!Scenes::IsTearingDown()) Object().SetParent(nullptr);
        Follower::DestroySelf();
    }

private:
    static constexpr float kCirclingSeconds = 1.75f;
    // The victim slides on into the effect.
    static constexpr float kEffectLead = 8;

    // A leader has nobody to chase: the null target makes Follower::Use release the owner, and the
    // sandal flies on along the track.
    BaseKart* GetAutoTarget() override {
        return owner->GetRank() > 0 ? GameManager::Instance()->KartAtRank(0) : nullptr;
    }

    Routine CircleAndStrike(Ref<BaseKart> victim) {
        // Stops the steering in DoUpdate, which would otherwise pull against the animation.
        chaseTarget = false;
        Object().SetParent(&victim->Object());
        Pose().SetLocal({}, {}, Vec3(1));
        beforeHitAnimation->Play();
        co_await Seconds(kCirclingSeconds);
        Strike(*victim);
        didHit = true;
        SpawnEffect(hitPrefab, kForward * kEffectLead, &victim->Object());
        CountIfPlayers(MissionType::Chancla_Hit);
        DestroySelf();
    }

    Ref<PoolManaged> hitPrefab;
    Ref<Animation> beforeHitAnimation;
    bool didHit = false;
};

const Registered<Chancla> registered;

}  // namespace ZurazUdez
