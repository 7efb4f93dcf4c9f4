/*
 * Compares the touches of this step with those of the last and tells the objects on both sides
 * what began, goes on or ended. Ends are told first, then the current touches in order of key, and
 * the current list becomes the previous one.
 */
#include "engine/physics/ContactLog.h"

#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

struct Hooks {
    void (Component::*trigger)(Collider&);
    void (Component::*collision)(const Collision&);
};

constexpr Hooks kEnter{&Component::OnTriggerEnter, &Component::OnCollisionEnter};
constexpr Hooks kStay{&Component::OnTriggerStay, &Component::OnCollisionStay};
constexpr Hooks kExit{&Component::OnTriggerExit, &Component::OnCollisionExit};

// A collider's own object hears of its contacts, and so does its body's.
void Tell(Collider& receiver, const Collision& collision, bool isTrigger, Hooks hooks) {
    // The hooks of the first collider may have destroyed the second before its turn.
    if (receiver.IsDestroyed()) return;
    const auto notify = [&](SceneObject& object) {
        isTrigger ? object.Notify(hooks.trigger, collision.collider) : object.Notify(hooks.collision, collision);
    };
    const Rigidbody* body = receiver.AttachedRigidbody();
    notify(receiver.Object());
    if (body && &body->Object() != &receiver.Object()) notify(body->Object());
}

void TellBoth(const ContactLog::Touch& touch, Hooks hooks) {
    Collider& first = *touch.first;
    Collider& second = *touch.second;
    Tell(first, {second, touch.contact}, touch.isTrigger, hooks);
    // The touch's normal points at the first collider, so the second gets it reversed.
    Tell(second, {first, {touch.contact.point, -touch.contact.normal}}, touch.isTrigger, hooks);
}

bool IsOn(const Collider* collider) {
    return collider && collider->IsActiveAndEnabled();
}

}  // namespace

void ContactLog::Announce() {
    const auto holds = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::binary_search(touches, touch.key, {}, &Touch::key);
    };
    // The binary search needs both lists sorted by key; `previous` was sorted when it was
    // `current`.
    std::ranges::sort(current, {}, &Touch::key);
    for (const Touch& touch : previous) {
        // A touch that lost a collider, or was cancelled below, ends without a call. One that is
        // merely switched off is still told.
        if (touch.first && touch.second && !holds(current, touch)) TellBoth(touch, kExit);
    }
    for (Touch& touch : current) {
        const bool isNew = !holds(previous, touch);
        if (IsOn(touch.first) && IsOn(touch.second)) {
            TellBoth(touch, isNew ? kEnter : kStay);
        } else if (isNew) {
            // An earlier hook switched one of them off: this contact never began, and will not end either.
            touch.first = nullptr;
        }
    }
    std::swap(previous, current);
    current.clear();
}

}  // namespace Engine
