// A cloud of petals round its kart, which hits the karts that drive into it.
#include "race/items/ItemEffects.h"
#include "race/items/PowerupBase.h"

namespace ZurazUdez {

class Flowers final : public PowerupBase {
public:
    static void Describe(Schema<Flowers>& schema) {
        schema.Inherit<PowerupBase>()
            .Field("effectDuration", &Flowers::effectDuration)
            .Method("StopPetalEmission", &Flowers::StopPetalEmission);
    }

    void Use() override {
        PowerupBase::Use();
        SetEmitting(Object(), true);
        CallLater("StopPetalEmission", effectDuration);
    }

private:
    // For the last petals to fall.
    static constexpr float kSettlingSeconds = 1;

    void OnLateUpdate() override { RideOnOwner(); }

    void DoOnTriggerEnter(Collider& other) override {
        PowerupBase::DoOnTriggerEnter(other);
        if (BaseKart* kart = KartOf(other)) Strike(*kart);
    }

    void StopPetalEmission() {
        ReleaseOwner();
        SetEmitting(Object(), false);
        DestroyAfter(kSettlingSeconds);
    }

    float effectDuration = 5;
};

const Registered<Flowers> registered;

}  // namespace ZurazUdez
