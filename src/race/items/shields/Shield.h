// An item that rides on its kart for a fixed time: it grows in, spins, and shrinks away. It may keep other items off
// the kart, and may hit the karts that it touches.
#pragma once

#include "race/items/PowerupBase.h"

namespace ZurazUdez {

class Shield : public PowerupBase {
public:
    static void Describe(Schema<Shield>& schema);

    bool PreventDamage() const { return preventDamage; }
    void Use() override;

protected:
    // Its size as it comes and goes, 0..1.
    virtual void TweenUpdate(float value) { Pose().SetLocalScale(value); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void DoLateUpdate() override { RideOnOwner(); }
    void DoOnTriggerEnter(Collider& other) override;

    // Seconds from the use until it begins to shrink.
    float effectDuration = 0;

private:
    void Silence();

    // Degrees a second.
    float rotationSpeed = 300;
    bool preventDamage = true, causeDamage = false;
    Ref<Transform> rotationRoot;
    std::shared_ptr<AudioClip> sfxActivatedLoop, sfxDefend;
};

}  // namespace ZurazUdez
