/*
 * Use puts the item on its owner and schedules every shot at once, as tweens with growing delays.
 * Each shot has one pair of tweens for the way out and one for the way back; they drive SetReach,
 * which moves arm, fist and collider together, and the scale of the fist. Whatever the moving
 * collider touches arrives in DoOnTriggerEnter. The end of the last pull-back destroys the item.
 */
#include "race/items/striking/Hinge.h"

#include "engine/physics/ColliderShapes.h"
#include "framework/tweening/Tweens.h"
#include "race/items/ItemEffects.h"
#include "race/kart/BaseKart.h"
#include "race/track/TrackUtils.h"

namespace ZurazUdez {

const Registered<Hinge> registered;

constexpr float kArmHeight = 2;

void Hinge::Describe(Schema<Hinge>& schema) {
    schema.Inherit<PowerupBase>()
        .Field("stretchDuration", &Hinge::stretchDuration)
        .Field("stretchDistance", &Hinge::stretchDistance)
        .Field("stretchHold", &Hinge::stretchHold)
        .Field("hits", &Hinge::hits)
        .Field("delayBetweenHits", &Hinge::delayBetweenHits)
        .Required("hinge", &Hinge::hinge)
        .Required("objectMesh", &Hinge::objectMesh)
        .Required("objectTransform", &Hinge::objectTransform)
        .Field("colliderOffser", &Hinge::colliderOffser)
        .Method("ExtraSFX", &Hinge::ExtraSFX);
}

void Hinge::OnCreate() {
    PowerupBase::OnCreate();
    sphereCollider = &RequireComponent<SphereCollider>();
}

void Hinge::Use() {
    PowerupBase::Use();
    RideOnOwner();
    hinge->SetLocalPosition({});
    sphereCollider->SetEnabled(true);
    for (int shot = 0; shot < hits; ++shot) {
        // With a stretch of 0.5 and a delay of 1, shots start at 0, 1.5 and 3 seconds. The
        // pull-back takes part of that gap: with a hold of 0.5 it runs from 0.5 to 1.
        const float delay = (stretchDuration + delayBetweenHits) * shot;
        if (shot > 0) CallLater("ExtraSFX", delay);
        Shoot(delay, shot == hits - 1);
    }
}

void Hinge::Shoot(float delay, bool isLast) {
    using enum EEaseType;
    const auto reach = [this](float value) { SetReach(value); };
    const auto fist = [this](float scale) { objectMesh->SetLocalScale(scale); };
    const float back = delay + stretchHold;
    Tweens::TweenFloat(*this, 0, 1, {.duration = stretchDuration, .easeType = EaseOutBounce, .delay = delay}, reach);
    // The fist swells in half the time that the arm needs, so it is at full size well before the
    // arm is fully out.
    Tweens::TweenFloat(*this, 0, 1, {.duration = stretchDuration / 2, .easeType = EaseOutElastic, .delay = delay},
                       fist);
    Tweens::TweenFloat(*this, 1, 0, {.duration = stretchDuration, .easeType = EaseInQuad, .delay = back}, reach,
                       [this, isLast] {
                           if (isLast) DestroySelf();
                       });
    Tweens::TweenFloat(*this, 1, 0, {.duration = stretchDuration, .easeType = EaseInElastic, .delay = back}, fist);
}

void Hinge::SetReach(float value) {
    // On the ground the arm is kept 2 above the road, so that it follows slopes. In the air, or
    // with no road below, it stays where it is.
    if (owner && owner->IsGrounded()) {
        const RaycastHit road = TrackUtils::GetHit(hinge->Position(), 0);
        if (road.collider) hinge->SetPosition(road.point + kUp * kArmHeight);
    }
    hinge->SetLocalScale({1, 1, stretchDistance * value});
    // The arm's end moves with the scale set above, so it must be read after that. The collider's
    // centre is local to the item, hence the conversion.
    objectMesh->SetPosition(objectTransform->Position());
    sphereCollider->SetCenter(Pose().InverseTransformPoint(objectTransform->Position()) + colliderOffser);
}

void Hinge::DoOnTriggerEnter(Collider& other) {
    PowerupBase::DoOnTriggerEnter(other);
    if (other.Tag() == kSolidTag) {
        SpawnClash(other.Pose().Position());
        if (auto* pooled = other.GetComponent<PoolManaged>()) pooled->Despawn();
    } else if (BaseKart* kart = KartOf(other)) {
        if (powerUp == EPowerUps::Yoyo) Strike(*kart);
        if (powerUp == EPowerUps::BoxingGlove) Strike(*kart, "Boxing Glove");
    }
}

}  // namespace ZurazUdez
