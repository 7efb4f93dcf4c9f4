// The items that do their kart good for a while, under an icon with a clock: a boost, and a refill of its health.
#include "engine/ui/Image.h"
#include "framework/gameplay/Health.h"
#include "framework/tweening/Tweens.h"
#include "race/items/ItemEffects.h"
#include "race/items/PowerupBase.h"
#include "race/kart/KartSpeedBoost.h"

namespace ZurazUdez {

class Tonic : public PowerupBase {
public:
    static void Describe(Schema<Tonic>& schema) {
        schema.Inherit<PowerupBase>().Required("iconTransform", &Tonic::iconTransform).Required("fill", &Tonic::fill);
    }

protected:
    // The common start of both tonics. They call it before anything else in Use, since
    // PowerupBase::Use has to run before they work on the owner. The item outlives its effect by
    // kIconFadeSeconds, which leaves the icon time to fade.
    void UseFor(float seconds) {
        PowerupBase::Use();
        FloatIcon(*this, *iconTransform, seconds);
        DestroyAfter(seconds + kIconFadeSeconds);
    }

    Ref<Image> fill;

private:
    // Moves first and turns the icon after, so that it faces the camera from this frame's place.
    void DoLateUpdate() override {
        RideOnOwner();
        FaceRaceCamera(*iconTransform);
    }

    void OnDestroy() override { ReleaseOwner(); }

    Ref<Transform> iconTransform;
};

class SpeedUp final : public Tonic {
public:
    static void Describe(Schema<SpeedUp>& schema) {
        schema.Inherit<Tonic>()
            .Required("effectDuration", &SpeedUp::effectDuration)
            .Field("speedUpWeight", &SpeedUp::speedUpWeight);
    }

    void Use() override {
        UseFor(effectDuration);
        RunClock(*this, *fill, effectDuration);
        owner->SpeedBoost()->Apply(effectDuration, kEaseIn, kEaseOut, 1, speedUpWeight);
    }

private:
    static constexpr float kEaseIn = 0.25f, kEaseOut = 1;

    // Required in the schema, so each template brings its own duration.
    float effectDuration = 0;
    float speedUpWeight = 1;
};

class HealthRecover final : public Tonic {
public:
    static void Describe(Schema<HealthRecover>& schema) {
        schema.Inherit<Tonic>()
            .Field("recoveryAmount", &HealthRecover::recoveryAmount)
            .Field("recoveryDuration", &HealthRecover::recoveryDuration);
    }

    void Use() override {
        UseFor(recoveryDuration);
        // The clock's image doubles as the memory of the last frame: the step is what the fill has
        // lost since then. From 0.6 to 0.5, with a full health of 100, the kart gets 0.1 * 0.333 *
        // 100 = 3.33. The steps of a full clock add up to 1, so the whole refill is recoveryAmount
        // of the full health, whatever the frame rate. Without a Health component the clock still
        // runs down.
        const auto refill = [this, health = Ref(owner->GetComponent<Health>())](float left) {
            const float step = fill->FillAmount() - left;
            fill->SetFillAmount(left);
            // Recovering would revive a kart that was wrecked meanwhile.
            if (health && health->Value() > 0) health->Recover(step * recoveryAmount * health->MaxHealth());
        };
        // This tween moves the fill itself, so RunClock is not used here: a second writer would
        // spoil the steps.
        Tweens::TweenFloat(*this, 1, 0, {.duration = recoveryDuration}, refill, [this] { PlayOnOwner(sfxOnHit); });
    }

private:
    // A share of the full health.
    float recoveryAmount = 0.333f;
    float recoveryDuration = 1;
};

const Registered<SpeedUp, HealthRecover> registered;

}  // namespace ZurazUdez
