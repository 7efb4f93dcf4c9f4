/*
 * Moves a coin through its scatter from a kart, its pickup by a rival and its flight into the HUD.
 * Each state notes a starting point on entry, derives the position from the elapsed time on every
 * update, and returns the coin to the empty state when its time is up. The two pickup states share
 * SetFlying for collider, spin and trail, and finish by handing the coin to its pool with a
 * despawn delay and, in some cases, a respawn.
 */
#include "race/pickups/CoinStates.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/events/EventManager.h"
#include "framework/general/ObjectTreeExtensions.h"
#include "framework/patterns/FSM.h"
#include "framework/pooling/PoolManaged.h"
#include "framework/tweening/Easing.h"
#include "modes/hud/HUDPanel.h"
#include "race/effects/BlobShadow.h"
#include "race/kart/BaseKart.h"
#include "race/track/TrackUtils.h"

namespace ZurazUdez {

const Registered<CoinStateDrop, CoinStateGrab, CoinStateToUI> registered;

namespace {

constexpr float ROTATION_SPEED_MULTIPLIER = 10;
// Above the road, for a coin that was dropped.
constexpr float kRestingHeight = 1;
// How far in front of the camera a coin meets the counter.
constexpr float kCounterDepth = 30;

// Seconds from the end of a flight. The first lets the trail die away.
constexpr float kDespawnDelay = 2, kRespawnAfterPlayer = 4, kRespawnAfterRival = 50;

Vec3 Hop(float t, float height) {
    return kUp * (Curves::bounceCurve.Evaluate(t) * height);
}

// Landing leaves the collider off, so a coin that waits out its despawn delay cannot be picked up
// a second time.
void SetFlying(Coin& coin, bool flying) {
    if (flying) coin.CachedCollider()->SetEnabled(false);
    coin.spinFactor = flying ? ROTATION_SPEED_MULTIPLIER : 1;
    coin.trailsParticleSystem->emitting = flying;
}

// Empty when there is no HUD or no main camera; the caller then uses the coin's start as the
// target, so it only hops on the spot and still counts.
std::optional<Vec3> CounterPosition(bool specialCoin) {
    const HUDPanel* hud = HUDPanel::Instance();
    const Camera* camera = Camera::Main();
    if (!hud || !camera) return std::nullopt;
    const Ref<RectTransform>& icon = specialCoin ? hud->specialCoinIcon : hud->coinIcon;
    return camera->ScreenToWorldPoint({Vec2(icon->WorldPosition()), kCounterDepth});
}

}  // namespace

void CoinStateDrop::DoEnter() {
    dropPosition = owner->Pose().Position();
    const Vec3 scatter = owner->Pose().TransformDirection(Flattened(Random().OnUnitSphere()) * DROP_DISTANCE);
    endPosition = TrackUtils::GroundOrSelf(dropPosition + scatter, kRestingHeight);
    IgnoreDropper(true);
    // The drop has no end check in DoUpdate; this delayed change to the empty state is what
    // finishes it.
    owner->CachedFSM()->SetStateWithDelay({}, DROP_DURATION);
}

void CoinStateDrop::DoUpdate() {
    const float t = time / DROP_DURATION;
    // Repeat restarts the hop every half second while its height shrinks with t: the factor is
    // 2.25 at 0.25 s and 0.75 at 0.75 s.
    owner->Pose().SetPosition(Lerp(dropPosition, endPosition, t) +
                              Hop(Repeat(time / BOUNCE_DURATION, 1), Lerp(BOUNCE_HEIGHT, 0, t)));
    owner->spinFactor = Lerp(ROTATION_SPEED_MULTIPLIER, 1, t);
}

void CoinStateDrop::DoExit() {
    IgnoreDropper(false);
    owner->spinFactor = 1;
}

// Coins are pooled, so what DoEnter sets here must be undone by DoExit, or a reused coin would go
// on passing through that collider. Without a spawner or a collider on it, nothing happens.
void CoinStateDrop::IgnoreDropper(bool ignore) {
    const SceneObject* dropper = owner->CachedPoolManaged()->spawner;
    if (Collider* collider = dropper ? dropper->GetComponentInChildren<Collider>() : nullptr) {
        owner->CachedCollider()->IgnoreCollision(*collider, ignore);
    }
}

void CoinStateGrab::DoEnter() {
    // A coin that is still springing up would grow back.
    owner->StopAllRoutines();
    SetFlying(*owner, true);
    pickupPosition = owner->Pose().Position();
}

void CoinStateGrab::DoUpdate() {
    const float t = time / DURATION;
    owner->Pose().SetPosition(pickupPosition + Hop(t, BOUNCE_HEIGHT));
    owner->Pose().SetLocalScale(1 - SmoothStep(t));
    if (t < 1) return;
    owner->CachedFSM()->SetState({});
    owner->CachedPoolManaged()->DespawnDelayed(kDespawnDelay);
    owner->CachedPoolManaged()->Respawn(kRespawnAfterRival);
}

void CoinStateGrab::DoExit() {
    SetFlying(*owner, false);
}

void CoinStateToUI::DoEnter() {
    SetFlying(*owner, true);
    SetRootLayer(owner->Object(), Layer::Named("UI"));
    // The collector must be set before this state is entered. Keeping the offset in the kart's
    // space lets the flight's start travel along with the kart.
    pickupRelativePosition = owner->collector->Pose().InverseTransformPoint(owner->Pose().Position());
    owner->RequireComponent<BlobShadow>().update = true;
}

void CoinStateToUI::DoLateUpdate() {
    const float t = SmoothStep(time / DURATION);
    if (const BaseKart* collector = owner->collector) {
        const Vec3 start = collector->Pose().TransformPoint(pickupRelativePosition);
        const Vec3 target = CounterPosition(owner->specialCoin).value_or(start);
        owner->Pose().SetPosition(Lerp(start, target, t) + Hop(t, BOUNCE_HEIGHT));
    }
    if (t < 1) return;
    owner->CachedFSM()->SetState({});
    AddToCounter();
}

void CoinStateToUI::DoExit() {
    SetFlying(*owner, false);
    owner->RequireComponent<BlobShadow>().update = false;
}

void CoinStateToUI::AddToCounter() {
    // The model is hidden at once, but the object lives on for the despawn delay.
    owner->model->SetActive(false);
    owner->CachedPoolManaged()->DespawnDelayed(kDespawnDelay);
    // Returns before the respawn below, which is how a special coin stays gone; a dropped coin
    // skips it too.
    if (owner->specialCoin) return EventManager::TriggerEvent(EZurazUdezEvent::PlayerCollectedSpecialCoin, 1);
    EventManager::TriggerEvent(EZurazUdezEvent::PlayerCollectedCoin, owner->value);
    if (!owner->dropped) owner->CachedPoolManaged()->Respawn(kRespawnAfterPlayer);
}

}  // namespace ZurazUdez
