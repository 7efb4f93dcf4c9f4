// A leap: the kart jumps, comes down hard, and hits every kart near it as it lands.
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "framework/tweening/Tweens.h"
#include "race/camera/RaceCamera.h"
#include "race/items/ItemEffects.h"
#include "race/items/PowerupBase.h"
#include "race/kart/KartAudio.h"
#include "race/kart/KartCollisions.h"

namespace ZurazUdez {

// One use strikes once: the leap starts in Use, the landing callback deals the blow, and the timer
// set in Use ends the item.
class Stomp final : public PowerupBase {
public:
    static void Describe(Schema<Stomp>& schema) {
        schema.Inherit<PowerupBase>()
            .Field("explosionRadius", &Stomp::explosionRadius)
            .Required("hitPrefab", &Stomp::hitPrefab);
    }

    void Use() override {
        AnnounceUse();
        MoveToOwner();
        // Subscribed before the impulse, so that the landing which ends this leap is heard.
        owner->Collisions()->onLanded.Add(this, &Stomp::OnLanded);
        owner->CachedRigidbody()->AddImpulse(kUp * kJumpImpulse);
        if (owner->characterAnimator) owner->characterAnimator->Play("ShortJump");
        owner->Audio()->PlayVoice(CharacterShouts::OnJumpOrDrift);
        if (const Ref<RaceCamera> camera = RaceCamera::Instance(); camera && owner->IsPlayer()) {
            // The curve lifts the camera's speedBoost from 0 to 1 in the first quarter, holds it
            // to the half and brings it back to 0, so nothing is left to reset.
            Tweens::TweenFloat(*this, 0, 1, {.animationCurve = Curve{{{0, 0}, {0.25f, 1}, {0.5f, 1}, {1, 0}}}},
                               [camera](float rush) { camera->speedBoost = rush; });
        }
        // Counted from the use, not from the landing, so leap and strike share these 1.25 seconds.
        DestroyAfter(kLifetime);
    }

private:
    static constexpr float kJumpImpulse = 60, kExtraGravity = 200, kLifetime = 1.25f;

    void OnLateUpdate() override {
        MoveToOwner();
        if (!owner || owner->IsGrounded()) return;
        float& rise = owner->CachedRigidbody()->velocity.y;
        // Extra pull on the way down only, which leaves the height of the jump alone. At a rise of
        // -2 and a frame of 0.02 seconds it takes off 200 * 0.02 = 4, giving -6.
        if (rise < 0) rise -= kExtraGravity * Time::Delta();
    }

    void OnLanded() {
        // Unsubscribes first, so a later bounce cannot strike again.
        owner->Collisions()->onLanded.RemoveAll(this);
        SpawnEffect(hitPrefab, {}, &owner->Object(), &Object());
        StrikeAround(explosionRadius, {}, "Stomp");
    }

    void OnDestroy() override { ReleaseOwner(); }

    float explosionRadius = 10;
    Ref<PoolManaged> hitPrefab;
};

const Registered<Stomp> registered;

}  // namespace ZurazUdez
