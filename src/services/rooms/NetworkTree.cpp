/*
 * Lists an object and its descendants when it is created, then writes and reads a run of numbers
 * for each listed part. The numbers carry no names, so both sides match them to parts by order
 * alone: the list must come out the same on both, and WriteState and ReadState must handle the
 * same numbers in the same order.
 */
#include "services/rooms/NetworkTree.h"

#include "engine/physics/ColliderShapes.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Canvas.h"

namespace Services {
namespace {

// So that a sample fits one datagram. Those nearest to the top are shared.
constexpr size_t kMaxParts = 12;
constexpr float kLargestScale = 100;

constexpr int kShows = 1, kEmits = 2, kCollides = 4;

}  // namespace

const Registered<NetworkTree> registered;

void NetworkTree::OnCreate() {
    const auto add = [this](SceneObject& object) {
        // A canvas places its own elements.
        if (parts.size() == kMaxParts || object.GetComponent<Canvas>()) return;
        parts.push_back({&object, object.GetComponent<ParticleSystem>(), object.GetComponent<ConvexCollider>()});
    };
    add(Object());
    // The list is also the queue of the walk: add appends children while the loop runs, so each
    // level is listed before the next. It goes by index because push_back may move the elements.
    for (size_t i = 0; i < parts.size(); ++i) {
        for (SceneObject* child : parts[i].object->Children()) add(*child);
    }
}

void NetworkTree::WriteState(StreamWriter& stream) {
    for (const auto& [object, particles, collider] : parts) {
        const int flags = (object && object->IsActiveSelf() ? kShows : 0) |
                          (particles && particles->emitting ? kEmits : 0) |
                          (collider && collider->IsEnabled() ? kCollides : 0);
        // A part that is gone still writes a pose, this object's own, so that the numbers after it
        // stay where the reader expects them.
        const Transform& pose = object ? object->Pose() : Pose();
        stream.Write(static_cast<float>(flags));
        stream.Write(pose.LocalPosition());
        stream.Write(pose.LocalRotation());
        stream.Write(pose.LocalScale());
        if (collider) stream.Write(collider->Center());
    }
}

void NetworkTree::ReadState(StreamReader& stream) {
    for (const auto& [object, particles, collider] : parts) {
        const int flags = RoundToInt(stream.Latest());
        const Vec3 position = stream.BlendedVector();
        const Quat rotation = stream.BlendedRotation();
        const Vec3 scale = glm::clamp(stream.BlendedVector(), -kLargestScale, kLargestScale);
        // The view already places the root, so only its scale is used; its position and rotation
        // are read all the same, to move the stream on.
        if (object == &Object()) {
            Pose().SetLocalScale(scale);
        } else if (object) {
            object->Pose().SetLocal(position, rotation, scale);
            object->SetActive(flags & kShows);
        }
        if (particles) particles->emitting = flags & kEmits;
        if (!collider) continue;
        collider->SetCenter(stream.BlendedVector());
        collider->SetEnabled(flags & kCollides);
    }
}

}  // namespace Services
