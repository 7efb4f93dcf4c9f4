// Lets an object's colliders move through the world and meet others. Contacts push a body but never turn it.
// Between physics steps its transform shows a pose interpolated from the last two; writing the transform teleports it.
#pragma once

#include "engine/physics/MotionSolver.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody final : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    static void Describe(Schema<Rigidbody>& schema);

    // As of the last physics step.
    Vec3 Position();
    // Both take effect in the next step. The move is swept and adds no velocity.
    void MovePosition(Vec3 target) { requestedMove = target - Position(); }
    void MoveRotation(Quat target) { requestedRotation = target; }

    // For the next step only.
    void AddForce(Vec3 amount) { force += amount; }
    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

    void OnEnable() override;
    void OnDisable() override;

    float mass = 1;
    bool useGravity = true;
    // Moves only as it is told, through everything, and still reports what it touches.
    bool isKinematic = false;
    // A ball's radius: it then turns as far as it rolls.
    float rollingRadius = 0;
    Traction traction;
    Vec3 velocity;

private:
    friend class PhysicsWorld;

    struct Placement {
        Vec3 position;
        Quat rotation;

        friend bool operator==(const Placement&, const Placement&) = default;
    };

    void AdoptTeleport();
    // Puts the transform that far from the previous step's pose to the last one's.
    void Show(float fraction);
    Mover BeginMove(Vec3 gravity);
    void EndMove(const Mover& mover);
    void RelinkColliders();

    Placement current, previous, shown;
    Vec3 requestedMove, force;
    std::optional<Quat> requestedRotation;
    bool onGround = false;
    int moverIndex = 0;
};

}  // namespace Engine
