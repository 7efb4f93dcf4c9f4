// A missile that goes in a straight line for the kart just ahead, whatever is between them. A wall stops it, and it
// lies there unseen until a kart touches it.
#include "engine/physics/Collision.h"
#include "race/flow/GameManager.h"
#include "race/items/ItemEffects.h"
#include "race/items/PowerupBase.h"
#include "race/kart/BaseKart.h"
#include "race/track/TrackUtils.h"

namespace ZurazUdez {

class Fireworks final : public PowerupBase {
public:
    static void Describe(Schema<Fireworks>& schema) {
        schema.Inherit<PowerupBase>().Required("model", &Fireworks::model).Field("speed", &Fireworks::speed);
    }

    void Use() override {
        PowerupBase::Use();
        Pose().SetRotation(AngleAxis(owner->Pose().EulerAngles().y, kUp));
        currentSpeed = speed;
        target = GameManager::Instance()->KartAtRank(owner->GetRank() - 1);
    }

    void HitKart(BaseKart& kart) override {
        Strike(kart, "Rocket");
        DestroySelf();
    }

    void DestroySelf() override {
        BurnOut();
        PowerupBase::DestroySelf();
    }

private:
    static constexpr float kFlyingHeight = 1;

    void OnLateUpdate() override {
        if (currentSpeed == 0) return;
        if (target) Pose().LookAt(target->Pose().Position());
        TrackUtils::TranslateOnTrackGround(Pose(), currentSpeed, kFlyingHeight);
    }

    void DoOnCollisionEnter(const Collision& collision) override {
        PowerupBase::DoOnCollisionEnter(collision);
        if (collision.collider.Tag() != "Wall") return;
        BurnOut();
        ReleaseOwner();
    }

    void BurnOut() {
        currentSpeed = 0;
        model->SetActive(false);
        SetEmitting(Object(), false);
        SpawnFireworksHit(Pose().Position());
    }

    Ref<SceneObject> model;
    // In units a second.
    float speed = 100;

    float currentSpeed = 0;
    Ref<BaseKart> target;
};

const Registered<Fireworks> registered;

}  // namespace ZurazUdez
