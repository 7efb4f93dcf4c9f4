// What a component is told when its object touches another solid.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

struct ContactPoint {
    Vec3 point;
    // Points at the receiver.
    Vec3 normal;
};

struct Collision {
    // The other's.
    Collider& collider;
    // When a contact ends, where it last was.
    ContactPoint contact;
};

}  // namespace Engine
