// The two states of a kart's state machine: driving, and spinning after a hit.
#include "framework/patterns/FSM.h"
#include "framework/pooling/PoolManager.h"
#include "framework/tweening/Tweens.h"
#include "race/kart/BaseKart.h"

namespace ZurazUdez {

// Entering this state gives back the throttle that the hit state has taken away.
class KartStateDrive final : public StateBaseGeneric<BaseKart> {
    void DoEnter() override { owner->SetTargetAcceleration(1); }
};

// On entry the kart loses its throttle over 0.25 s, drops a coin and spins, and the return to
// driving is already scheduled. On exit only the trails are left to wind down. Both ends share the
// `trails` handle, so each stops the other's tween before starting its own.
class KartStateHit final : public StateBaseGeneric<BaseKart> {
public:
    static void Describe(Schema<KartStateHit>& schema) { schema.Required("hitEffect", &KartStateHit::hitEffect); }

private:
    static constexpr float HIT_DURATION = 1;
    static constexpr float DEACELERATION_DURATION = 0.25f;
    static constexpr float RECOVERING_SPEED_DURATION = 1;
    static constexpr float kTrailSeconds = 0.25f;
    // Whole turns, so the model ends up facing the way it did at the start.
    static constexpr float kSpinDegrees = 4 * 360;

    // The pool is made together with the state, ahead of the first hit that spawns from it.
    void OnCreate() override { PoolManager::CreatePoolForPrefab(*hitEffect); }

    void DoEnter() override {
        BaseKart& kart = *owner;
        PoolManager::SpawnAt(*hitEffect, {}, {}, &kart.Object(), &kart.Object());
        kart.SetTargetAcceleration(0, DEACELERATION_DURATION);
        kart.DropCoin();

        // A new hit during a spin restarts it; two tweens at once would both write the model's
        // yaw.
        spin.Stop();
        spin = Tweens::TweenFloat(kart, 0, kSpinDegrees, {HIT_DURATION, EEaseType::EaseOutQuad}, [&kart](float yaw) {
            kart.modelTransform->SetLocalEulerAngles(kUp * yaw);
            // The animator gets the yaw in degrees, up to 1440. Halfway through the second, the
            // easing has reached 0.75, so the value is 1080.
            kart.SetAnimatorFloat("Hit", yaw);
        });
        // The last hit's trails may still be shrinking, and would hide these when they are done.
        trails.Stop();
        kart.hitTrailsRotationRoot->Object().SetActive(true);
        trails = Tweens::TweenFloat(kart, 0, 1, {kTrailSeconds, EEaseType::EaseOutQuad},
                                    [&kart](float scale) { kart.hitTrailsRotationRoot->SetLocalScale(scale); });
        // The delay equals the spin's length. A shorter one would let the exit's fade write "Hit"
        // while the spin is still writing it.
        kart.CachedFSM()->SetStateWithDelay(std::string(BaseKart::kDriveState), RECOVERING_SPEED_DURATION);
    }

    void DoExit() override {
        BaseKart& kart = *owner;
        trails.Stop();
        trails = Tweens::TweenFloat(
            kart, 1, 0, {kTrailSeconds, EEaseType::EaseOutQuad},
            [&kart](float weight) {
                kart.hitTrailsRotationRoot->SetLocalScale(weight);
                // The same weight takes "Hit" from 1 down to 0 as the trails shrink.
                kart.SetAnimatorFloat("Hit", weight);
            },
            [&kart] { kart.hitTrailsRotationRoot->Object().SetActive(false); });
    }

    Ref<PoolManaged> hitEffect;
    RoutineHandle spin, trails;
};

const Registered<KartStateDrive, KartStateHit> registered;

}  // namespace ZurazUdez
