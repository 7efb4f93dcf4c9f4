/*
 * Use fixes the start, the landing point and a random final rotation, then runs one tween. Its
 * steps go to TweenUpdate and its end to EndTween; both are virtual, so subclasses decide what
 * landing means. UpdateDropPoint does the aiming, on transforms handed to it, while Use reads the
 * landing point from its owner's drop point, which must be in place by then.
 */
#include "race/items/thrown/Throwable.h"

#include "engine/math/Random.h"
#include "framework/general/EngineExtensions.h"
#include "framework/tweening/Tweens.h"
#include "race/camera/RaceCamera.h"
#include "race/items/ItemEffects.h"
#include "race/items/KartPowerupUsage.h"
#include "race/track/TrackUtils.h"

namespace ZurazUdez {
namespace {

// A throw goes further by what its kart covers in this many seconds.
constexpr float kLeadSeconds = 0.5f;
constexpr float kArrowWidth = 2;
// By then the thrower has driven past it.
constexpr float kPassingSeconds = 2;
constexpr float kSecondsPerLook = 1;

struct WallLayers {
    LayerMask mask = LayerMask::Named({"Walls"});
};

bool IsOnScreen(Vec3 point) {
    RaceCamera* const camera = RaceCamera::Instance();
    return camera && IsVisible(*camera->CachedCamera(), point);
}

}  // namespace

const Registered<Throwable> registered;

void Throwable::Describe(Schema<Throwable>& schema) {
    schema.Inherit<PowerupBase>()
        .Field("startRotation", &Throwable::startRotation)
        .Field("minEndRotation", &Throwable::minEndRotation)
        .Field("maxEndRotation", &Throwable::maxEndRotation)
        .Field("throwDuration", &Throwable::throwDuration)
        .Field("throwDistance", &Throwable::throwDistance)
        .Field("throwHeight", &Throwable::throwHeight)
        .Field("floorOffset", &Throwable::floorOffset)
        .Field("hitPrefab", &Throwable::hitPrefab)
        .Required("modelTransform", &Throwable::modelTransform)
        .Field("bounceCurve", &Throwable::bounceCurve);
}

void Throwable::UpdateDropPoint(const BaseKart& thrower, Transform& arrow, Transform& dropPoint) {
    const Transform& kart = thrower.Pose();
    // Only the yaw is used, so on a slope the ray stays level.
    const Vec3 direction = AngleAxis(kart.EulerAngles().y, kUp) * (bestUse == EBestUse::Forward ? kForward : -kForward);
    // With a distance of 20, a speed of 60 and an extent of 1, the reach is 20 + 30 - 1 = 49. A
    // wall nearer than that cuts it short.
    float reach = throwDistance + kLeadSeconds * thrower.Speed() - Extent();
    if (const auto wall =
            Physics::Raycast({kart.Position(), direction}, std::max(reach, 0.f), Shared<WallLayers>().mask)) {
        reach = wall->distance;
    }
    dropPoint.SetPosition(TrackUtils::GroundOrSelf(kart.TransformPoint(kForward * reach), floorOffset));
    arrow.SetLocalScale({kArrowWidth, throwHeight, Distance(arrow.Position(), dropPoint.Position())});
    arrow.LookAt(dropPoint.Position());
}

void Throwable::Use() {
    PowerupBase::Use();
    for (int axis = 0; axis < 3; ++axis) endRotation[axis] = Random().Float(minEndRotation[axis], maxEndRotation[axis]);
    startThrowPosition = Pose().Position();
    // Taken once, so the paper or bomb lands where it was aimed even if the kart turns away during
    // the flight.
    endThowPosition =
        TrackUtils::GroundOrSelf(owner->PowerupUsage()->PowerupDropPoint()->Position(), 0) + kUp * floorOffset;
    Tweens::TweenFloat(
        *this, 0, 1, {.duration = throwDuration, .lateUpdate = true}, [this](float value) { TweenUpdate(value); },
        [this] { EndTween(); });
    if (CachedCollider()) StartRoutine(RestoreOwnerCollisions());
}

void Throwable::TweenUpdate(float value) {
    // The rotation does follow the drop point during the flight. Once the owner is released, the
    // last one is kept.
    if (owner) dropRotation = owner->PowerupUsage()->PowerupDropPoint()->Rotation();
    Pose().SetPositionAndRotation(
        Lerp(startThrowPosition, endThowPosition, value) + kUp * (bounceCurve.Evaluate(value) * throwHeight),
        dropRotation * Euler(Lerp(startRotation, endRotation, value)));
}

// Waits until the item is also out of the camera's view, looking again once a second. Without a
// race camera it counts as out of view, and the wait ends after the first two seconds.
Routine Throwable::RestoreOwnerCollisions() {
    co_await Seconds(kPassingSeconds);
    while (IsOnScreen(Pose().Position())) co_await Seconds(kSecondsPerLook);
    IgnoreOwner(false);
}

void Throwable::HitKart(BaseKart& kart) {
    PowerupBase::HitKart(kart);
    SpawnEffect(hitPrefab, kart.Pose().Position());
}

}  // namespace ZurazUdez
