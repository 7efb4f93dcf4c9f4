// A blast of sound that spreads from its kart. It sweeps items away, and ends on the first kart that it reaches.
#include "engine/render/Renderer.h"
#include "framework/tweening/Tweens.h"
#include "progression/missions/MissionType.h"
#include "race/items/shields/Shield.h"

namespace ZurazUdez {

class Horn final : public Shield {
public:
    void Use() override {
        Shield::Use();
        Tweens::TweenFloat(
            *this, 0, 1, {.duration = effectDuration},
            [this, material = CachedRenderer()->OwnMaterial()](float value) {
                Pose().SetLocalScale(kFullScale * value);
                material->SetColor("_MainColor", {1, 0, 0, 1 - value});
            },
            [this] { DestroySelf(); });
    }

    void HitKart(BaseKart& kart) override {
        CountIfPlayers(MissionType::Horn_Hit);
        Shield::HitKart(kart);
    }

private:
    static constexpr float kFullScale = 4;

    // The wave sets its size.
    void TweenUpdate(float) override {}

    void SpecialCollisionCase(EPowerUps otherType) override {
        if (otherType == EPowerUps::Rocket) CountIfPlayers(MissionType::Horn_Destroy_Rocket);
        if (otherType == EPowerUps::Pinata) CountIfPlayers(MissionType::Horn_Destroy_Pinata);
        if (otherType == EPowerUps::Chancla) CountIfPlayers(MissionType::Horn_Destroy_Chancla);
    }
};

const Registered<Horn> registered;

}  // namespace ZurazUdez
