/*
 * Turns world placements into local ones, and works out world values from the local ones on
 * demand. The setters end in SetLocal, which marks the object and its descendants stale; the next
 * read of a world value makes Recompute bring the ancestors up to date first.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void Transform::SetLocal(Vec3 position, Quat rotation, Vec3 scale) {
    if (position == localPosition && rotation == localRotation && scale == localScale) return;
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    const SceneObject* parent = object.Parent();
    SetLocalPosition(parent ? parent->Pose().InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const SceneObject* parent = object.Parent();
    SetLocalRotation(glm::normalize(parent ? Inverse(parent->Pose().Rotation()) * rotation : rotation));
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Level by level, so that a scale of zero gives zero where an inverted matrix would give no numbers at all.
Vec3 Transform::InverseTransformPoint(Vec3 point) const {
    // The outermost level is undone first. With local position 2, scale 4 and no rotation, 10 in
    // the parent's space becomes (10 - 2) / 4 = 2.
    if (const SceneObject* parent = object.Parent()) point = parent->Pose().InverseTransformPoint(point);
    point = Inverse(localRotation) * (point - localPosition);
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
    return point;
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Both arguments are worked out from the old placement before either is set.
    SetPositionAndRotation(point + turn * (Position() - point), turn * Rotation());
}

void Transform::Recompute() const {
    world = {Compose(localPosition, localRotation, localScale), localRotation, localScale, world.revision + 1};
    if (const SceneObject* parent = object.Parent()) {
        // World() refreshes a stale parent, so a fresh placement has fresh ones above it.
        // Invalidate relies on that when it stops early.
        const WorldPlacement& above = parent->Pose().World();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * world.rotation;
        world.scale *= above.scale;
    }
    stale = false;
}

void Transform::Invalidate() {
    // Below a stale placement all are stale already.
    if (std::exchange(stale, true)) return;
    // The children are not marked yet, so a listener that read a child here could get its old
    // placement.
    changed();
    for (SceneObject* child : object.Children()) child->Pose().Invalidate();
}

}  // namespace Engine
