// Two-dimensional physics and the character controller. The engine simulates neither: these are the component types
// and contact records that general-purpose code may look up and pass on.
#pragma once

#include "engine/physics/Collision.h"

namespace Engine {

class Rigidbody2D : public Component {};
class Collider2D : public Component {};
class CharacterController : public Component {};

struct Collision2D {
    Collider2D& collider;
    Vec2 point, normal;
};

struct ControllerColliderHit {
    Collider& collider;
    ContactPoint contact;
};

}  // namespace Engine
