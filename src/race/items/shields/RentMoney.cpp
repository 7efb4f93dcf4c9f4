// A shield of whirling banknotes that also hurries its kart along.
#include "race/items/ItemEffects.h"
#include "race/items/shields/Shield.h"
#include "race/kart/KartSpeedBoost.h"

namespace ZurazUdez {

class RentMoney final : public Shield {
public:
    static void Describe(Schema<RentMoney>& schema) {
        schema.Inherit<Shield>().Method("StopMoneyEmission", &RentMoney::StopMoneyEmission);
    }

    void Use() override {
        Shield::Use();
        SetEmitting(Object(), true);
        CallLater("StopMoneyEmission", effectDuration - kSettlingSeconds);
        owner->SpeedBoost()->Apply(effectDuration - 2 * kBoostEase, kBoostEase, kBoostEase, kBoostWeight, kBoostWeight);
    }

private:
    // For the last notes to fall.
    static constexpr float kSettlingSeconds = 1;
    static constexpr float kBoostEase = 0.25f, kBoostWeight = 0.5f;

    void StopMoneyEmission() { SetEmitting(Object(), false); }
};

const Registered<RentMoney> registered;

}  // namespace ZurazUdez
