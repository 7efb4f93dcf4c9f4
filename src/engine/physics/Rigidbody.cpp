/*
 * Keeps a body's simulated pose apart from its transform, which may show a blend of the last two
 * steps. A transform that differs from what was last shown is taken as a teleport, so each write
 * made here must also update the shown pose. In a step, BeginMove turns forces and requests into a
 * mover, and EndMove takes over what the solver made of it.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

const Registered<Rigidbody> registered;

void Traction::Describe(Schema<Traction>& schema) {
    schema.Field("slopeLimit", &Traction::slopeLimit)
        .Field("groundSnap", &Traction::groundSnap)
        .Field("bounciness", &Traction::bounciness)
        .Field("friction", &Traction::friction);
}

void Rigidbody::Describe(Schema<Rigidbody>& schema) {
    schema.Field("mass", &Rigidbody::mass)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("rollingRadius", &Rigidbody::rollingRadius)
        .Field("traction", &Rigidbody::traction)
        .Field("velocity", &Rigidbody::velocity);
}

Vec3 Rigidbody::Position() {
    AdoptTeleport();
    return current.position;
}

void Rigidbody::OnEnable() {
    current = previous = shown = {Pose().Position(), Pose().Rotation()};
    Shared<PhysicsWorld>().Add(*this);
    RelinkColliders();
}

void Rigidbody::OnDisable() {
    Shared<PhysicsWorld>().Remove(*this);
    RelinkColliders();
}

void Rigidbody::RelinkColliders() {
    for (Collider* collider : Object().GetComponentsInChildren<Collider>()) collider->Changed();
}

void Rigidbody::AdoptTeleport() {
    // All three poses jump together, so that no blend glides across the gap. Position and rotation
    // are compared apart: turning the transform does not take a body off the ground.
    if (const Vec3 position = Pose().Position(); position != shown.position) {
        current.position = previous.position = shown.position = position;
        onGround = false;
    }
    if (const Quat rotation = Pose().Rotation(); rotation != shown.rotation) {
        current.rotation = previous.rotation = shown.rotation = rotation;
    }
}

void Rigidbody::Show(float fraction) {
    AdoptTeleport();
    if (current == previous && current == shown) return;
    // Counted back from the last pose, so that a fraction of 1 gives exactly that.
    Pose().SetPositionAndRotation(Lerp(current.position, previous.position, 1 - fraction),
                                  Lerp(current.rotation, previous.rotation, 1 - fraction));
    // Read back instead of keeping the blend, as any rounding in the transform would otherwise
    // pass for a teleport.
    shown = {Pose().Position(), Pose().Rotation()};
}

Mover Rigidbody::BeginMove(Vec3 gravity) {
    AdoptTeleport();
    previous = current;
    if (requestedRotation) {
        current.rotation = *std::exchange(requestedRotation, std::nullopt);
        // The solver only shifts shapes, so the turn must reach the transform before encounters
        // are sought.
        Show(1);
    }
    const Vec3 move = std::exchange(requestedMove, {});
    // Force is used up even by a kinematic body, so it cannot pile up until the body is released.
    const Vec3 acceleration = std::exchange(force, {}) / mass + (useGravity ? gravity : Vec3(0));
    // The inverse mass and velocity stay zero: nothing pushes this body, and EndMove sets its
    // velocity to zero.
    if (isKinematic) return {.travel = move};
    velocity += acceleration * Time::kStep;
    // Travel uses the velocity just updated: from rest, an acceleration of -10 over a step of 0.02
    // gives -0.2 and a travel of -0.004. The requested move adds to travel alone.
    return {1 / mass, traction, move + velocity * Time::kStep, velocity, onGround};
}

void Rigidbody::EndMove(const Mover& mover) {
    velocity = mover.velocity;
    onGround = mover.onGround;
    current.position += mover.offset;
    // The axle is as long as the horizontal way, so rising or falling turns nothing. A radius of
    // 0.5 rolled over 1 unit gives 2 radians, about 115 degrees.
    if (const Vec3 axle = Cross(kUp, mover.offset); rollingRadius > 0 && Normalized(axle) != Vec3(0)) {
        current.rotation = glm::normalize(AngleAxis(ToDegrees(Length(axle) / rollingRadius), axle) * current.rotation);
    }
    Show(1);
}

}  // namespace Engine
