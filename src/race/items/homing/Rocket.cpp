// A homing item for the kart just ahead of its owner. It passes through all others.
#include "race/flow/GameManager.h"
#include "race/items/ItemEffects.h"
#include "race/items/homing/Follower.h"
#include "race/kart/BaseKart.h"

namespace ZurazUdez {

class Rocket final : public Follower {
public:
    void HitKart(BaseKart& kart) override {
        if (&kart == target) Follower::HitKart(kart);
    }

    void DestroySelf() override {
        if (std::exchange(beingDestoryed, true)) return;
        Stop();
        model->SetActive(false);
        SetEmitting(Object(), false);
        SpawnFireworksHit(Pose().Position());
        DestroyAfter(kSmokeSeconds);
    }

private:
    // For its trail to clear.
    static constexpr float kSmokeSeconds = 2;

    BaseKart* GetAutoTarget() override { return GameManager::Instance()->KartAtRank(owner->GetRank() - 1); }

    bool beingDestoryed = false;
};

const Registered<Rocket> registered;

}  // namespace ZurazUdez
