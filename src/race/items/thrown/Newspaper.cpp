// A thrown paper that opens across the face of whoever runs into it. Instead of a spin, it turns the player's steering
// round, or slows a rival, until it has shrunk away.
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "framework/tweening/Tweens.h"
#include "progression/missions/MissionManager.h"
#include "race/items/thrown/Throwable.h"
#include "race/kart/KartAudio.h"
#include "race/kart/control/KartRaceUserController.h"

namespace ZurazUdez {

// Once it has hit, it stays alive as the effect itself: it sticks to the kart, and its end is what
// gives the kart back its normal handling.
class Newspaper final : public Throwable {
public:
    static void Describe(Schema<Newspaper>& schema) {
        schema.Inherit<Throwable>()
            .Required("unfoldedModelTransform", &Newspaper::unfoldedModelTransform)
            .Field("npcSlowdown", &Newspaper::npcSlowdown)
            .Required("effectDuration", &Newspaper::effectDuration);
    }

    // The base version isn't called, as this item has its own effect in place of the usual hit.
    void HitKart(BaseKart& kart) override {
        // Two karts can reach it in one physics step.
        if (targetKart) return;
        targetKart = &kart;
        // Among these is the throw's wait to restore collisions with the owner, which has no use
        // once the collider is off.
        StopAllRoutines();
        ReleaseOwner();
        CachedCollider()->SetEnabled(false);
        kart.Audio()->PlaySound(sfxOnHit);
        // A kart without the pivot is still affected, but the paper stays where it was hit.
        if (SceneObject* pivot = kart.Object().FindDescendant("Newspaper Pivot")) windshiedlPivot = &pivot->Pose();
        Unfold();
        SetConfused(true);
        // The delay makes the shrinking end exactly at effectDuration: with 8 seconds it starts at
        // 3 and ends at 8. A duration below kShrinkSeconds would make the delay negative.
        Tweens::TweenFloat(
            *this, 1, 0,
            {.duration = kShrinkSeconds,
             .easeType = EEaseType::EaseInOutElastic,
             .delay = effectDuration - kShrinkSeconds},
            [this](float scale) { Pose().SetLocalScale(scale); }, [this] { DestroySelf(); });
        if (powerUp == EPowerUps::Newspaper) MissionManager::IncrementMission(MissionType::Newspaper_Hit);
    }

private:
    static constexpr float kShrinkSeconds = 5, kFlutterSpeed = 5;

    void OnLateUpdate() override {
        if (windshiedlPivot) Pose().SetPositionAndRotation(windshiedlPivot->Position(), windshiedlPivot->Rotation());
    }

    // Undone here and not at the end of the tween, so that the kart recovers however the paper
    // comes to be destroyed. A paper that hit nobody has nothing to undo.
    void OnDestroy() override {
        if (targetKart) SetConfused(false);
    }

    void Unfold() {
        modelTransform->Object().SetActive(false);
        unfoldedModelTransform->Object().SetActive(true);
        auto& flutter = unfoldedModelTransform->Object().RequireComponent<Animation>();
        flutter.speed = kFlutterSpeed;
        flutter.Play("Animation");
    }

    void SetConfused(bool isConfused) {
        // Whether the kart has a user controller decides the effect, both when it is set and when
        // it is undone.
        if (auto* kartUserController = targetKart->GetComponent<KartRaceUserController>()) {
            kartUserController->invertControls = isConfused;
        } else {
            targetKart->SetPowerupSpeedMultiplier(isConfused ? npcSlowdown : 1);
        }
    }

    Ref<Transform> unfoldedModelTransform;
    float npcSlowdown = 0.5f;
    float effectDuration = 0;

    Ref<Transform> windshiedlPivot;
    Ref<BaseKart> targetKart;
};

const Registered<Newspaper> registered;

}  // namespace ZurazUdez
