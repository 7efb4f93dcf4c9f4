// A shield that turns kart and driver to gold, under a clock that shows the time left. Not even the items that hit
// every kart can touch it.
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "race/items/ItemEffects.h"
#include "race/items/shields/Shield.h"
#include "race/kart/BaseKart.h"

namespace ZurazUdez {

class GoldShield final : public Shield {
public:
    static void Describe(Schema<GoldShield>& schema) {
        schema.Inherit<Shield>()
            .Required("goldMaterial", &GoldShield::goldMaterial)
            .Required("iconTransform", &GoldShield::iconTransform)
            .Required("fill", &GoldShield::fill)
            .Method("StopGoldEmission", &GoldShield::StopGoldEmission);
    }

    void Use() override {
        Shield::Use();
        FloatIcon(*this, *iconTransform, effectDuration);
        RunClock(*this, *fill, effectDuration);
        SetEmitting(Object(), true);
        owner->Repaint(goldMaterial);
        CallLater("StopGoldEmission", effectDuration - kWarningSeconds);
    }

private:
    // The gold wears off this long before the protection does.
    static constexpr float kWarningSeconds = 1;

    void OnLateUpdate() override {
        MoveToOwner();
        FaceRaceCamera(*iconTransform);
    }

    void OnDestroy() override {
        if (owner && IsCallPending("StopGoldEmission")) owner->Repaint(nullptr);
        Shield::OnDestroy();
    }

    void StopGoldEmission() {
        SetEmitting(Object(), false);
        if (owner) owner->Repaint(nullptr);
    }

    std::shared_ptr<Material> goldMaterial;
    Ref<Transform> iconTransform;
    Ref<Image> fill;
};

const Registered<GoldShield> registered;

}  // namespace ZurazUdez
