/*
 * Keeps an enabled collider listed in the shared ColliderIndex. Enabling takes a slot and listens
 * for changes of placement; Changed only marks the slot stale, and the index asks for the shape
 * and body when it next refreshes.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("isTrigger", &Collider::isTrigger);
}

Bounds Collider::GetBounds() const {
    return ToSolid().Extent();
}

Rigidbody* Collider::AttachedRigidbody() const {
    // Only the nearest body counts: if it is switched off, one further up does not take over.
    Rigidbody* body = Object().GetComponentInParent<Rigidbody>();
    return body && body->IsActiveAndEnabled() ? body : nullptr;
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
    // Both lists are kept alike, so either collider can be asked.
    for (const auto& [self, partner] : {std::pair(this, &other), std::pair(&other, this)}) {
        std::erase_if(self->ignored, [partner = partner](Collider* each) { return !each || each == partner; });
        if (ignore) self->ignored.push_back(partner);
    }
}

bool Collider::Ignores(const Collider& other) const {
    return std::ranges::find(ignored, &other, &Ref<Collider>::Get) != ignored.end();
}

void Collider::Changed() {
    if (slot) Shared<ColliderIndex>().MarkStale(*slot);
}

void Collider::OnEnable() {
    slot = Shared<ColliderIndex>().Add(*this);
    Pose().changed.Add(this, &Collider::Changed);
}

void Collider::OnDisable() {
    Pose().changed.RemoveAll(this);
    Shared<ColliderIndex>().Remove(*std::exchange(slot, std::nullopt));
}

}  // namespace Engine
