/*
 * Steers an item along the track and onto a kart. Use finds the first gate and the target, and
 * each DoUpdate then turns towards the point that NextAim picks and moves on. Subclasses choose
 * the target through GetAutoTarget and can suspend the steering with chaseTarget. Stop ends the
 * chase, and has to bear being called twice, since both DestroySelf and OnDestroy lead to it.
 */
#include "race/items/homing/Follower.h"

#include "framework/events/EventManager.h"
#include "race/kart/KartTrackProgress.h"
#include "race/track/TrackUtils.h"
#include "race/track/WaypointManager.h"

namespace ZurazUdez {
namespace {

constexpr float kLockOnDistance = 30;
constexpr float kFlyingHeight = 1.5f;

}  // namespace

void Follower::Describe(Schema<Follower>& schema) {
    schema.Inherit<PowerupBase>().Field("speed", &Follower::speed).Required("model", &Follower::model);
}

void Follower::Use() {
    PowerupBase::Use();
    Pose().SetRotation({});
    currentSpeed = speed;
    _waypointManager = KartTrackProgress::WaypointManager();
    if (_waypointManager)
        currentWaypoint = _waypointManager->GetNextWaypoint(owner->TrackProgress()->CurrentWaypoint());
    SetTarget(GetAutoTarget());
    // Switched on once the target is set, because subclasses compare the kart they hit with it.
    CachedCollider()->SetEnabled(true);
    // It would never end, and the owner never get another item.
    if (!target) ReleaseOwner();
}

void Follower::SetTarget(BaseKart* kart) {
    // The warning belongs to the chase of the old target, so it goes when the target changes.
    if (target != kart) Destroy(UIWarning);
    target = kart;
    if (kart && kart->IsPlayer()) EventManager::TriggerEvent(EZurazUdezEvent::PlayerTargetedByPowerup, this);
}

void Follower::DoUpdate() {
    if (!chaseTarget) return;
    directionInterpolator.targetValue = Normalized(NextAim() - Pose().Position());
    const Vec3 direction = directionInterpolator.Value();
    // Only the heading counts; the slope of the direction is dropped. A direction of (1, 0, 0)
    // gives 90 degrees.
    Pose().SetRotation(AngleAxis(ToDegrees(std::atan2(direction.x, direction.z)), kUp));
    TrackUtils::TranslateOnTrackGround(Pose(), currentSpeed, kFlyingHeight);
}

Vec3 Follower::NextAim() {
    const Vec3 position = Pose().Position();
    // Checked before the target, so the gate keeps up during a close chase and the item can return
    // to the track if the target gets away.
    if (currentWaypoint && currentWaypoint->IsPassedAt(position)) {
        currentWaypoint = _waypointManager->GetNextWaypoint(currentWaypoint);
    }
    if (target && Distance(target->Pose().Position(), position) < kLockOnDistance) return target->Pose().Position();
    // The middle of the gate, or straight ahead where there is none.
    return currentWaypoint ? Lerp(currentWaypoint->Left(), currentWaypoint->Right(), 0.5f)
                           : position + Pose().Forward();
}

void Follower::Stop() {
    Destroy(UIWarning);
    target = nullptr;
    currentSpeed = 0;
    if (CachedCollider()) CachedCollider()->SetEnabled(false);
}

void Follower::DestroySelf() {
    Stop();
    PowerupBase::DestroySelf();
}

}  // namespace ZurazUdez
