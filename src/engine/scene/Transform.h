// A scene object's placement: position, rotation and scale relative to its parent, and what they come to in the world.
// World values are worked out when they are asked for.
#pragma once

#include "engine/math/Rotation.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Signal.h"

namespace Engine {

class SceneObject;

class Transform final : public Referable {
public:
    explicit Transform(SceneObject& object) : object(object) {}

    SceneObject& Object() const { return object; }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return Engine::EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { SetLocal(position, localRotation, localScale); }
    void SetLocalRotation(Quat rotation) { SetLocal(localPosition, rotation, localScale); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale) { SetLocal(localPosition, localRotation, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocal(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return World().matrix[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return Engine::EulerAngles(Rotation()); }
    // The product of the scales up the tree; exact unless a stretched parent has a turned child.
    Vec3 Scale() const { return World().scale; }
    const Mat4& Matrix() const { return World().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    Vec3 TransformPoint(Vec3 local) const { return Engine::TransformPoint(Matrix(), local); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

    // In world axes.
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    // About its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * Euler(degrees))); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }

    // Changes whenever the world placement may have, so that what is derived from it can be kept.
    uint32_t Revision() const { return World().revision; }

    // For what cannot afford to poll the revision. Called when the world placement first changes after it was last
    // read, and when the object's layer does. A listener must only take note.
    Signal<> changed;

private:
    friend class SceneObject;

    struct WorldPlacement {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        uint32_t revision = 0;
    };

    const WorldPlacement& World() const {
        if (stale) Recompute();
        return world;
    }
    void Recompute() const;
    void Invalidate();

    SceneObject& object;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPlacement world;
    mutable bool stale = true;
};

}  // namespace Engine
