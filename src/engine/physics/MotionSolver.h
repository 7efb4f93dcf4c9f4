// Carries bodies through one physics step, sliding them along what they meet, and finds out who touched whom.
// Bodies advance together in strides shorter than their own thickness and are pushed clear after each, so none can
// cross a surface, however thin. Nothing here knows of scenes.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/geometry/Convex.h"

namespace Engine {

template <class T>
class Schema;

// How a body behaves on the surfaces that it meets.
struct Traction {
    static void Describe(Schema<Traction>& schema);

    // Ground up to this steep, in degrees, is stood on and driven over; anything steeper is slid along.
    float slopeLimit = 0;
    // A body that stands on the ground follows it down by up to this much a step instead of taking off.
    float groundSnap = 0;
    // The share of its speed into a wall or another body that it gets back as velocity.
    float bounciness = 0;
    // How fast sideways velocity dies away while it touches something, per second.
    float friction = 0;
};

struct Mover {
    // Zero for a body that nothing can push.
    float inverseMass = 0;
    Traction traction;
    // The way that it means to go in this step, its velocity's share included.
    Vec3 travel;
    Vec3 velocity;
    bool onGround = false;

    // The results: the way that it went, and whether anything was in its way.
    Vec3 offset;
    bool blocked = false;
};

// Two colliders that are close enough to touch in this step, as they stand at its start.
struct Encounter {
    Mover* mover = nullptr;
    Convex shape;
    // Null for scenery.
    Mover* otherMover = nullptr;
    std::span<const Convex> otherPieces;
    bool isTrigger = false;

    // The result; its normal points at `shape`.
    std::optional<Proximity> contact;

    // The solver's own: the last gap that it measured, and at which offsets of the two, for it measures the same
    // gap again when neither has moved since.
    struct Measured {
        Vec3 offset, otherOffset;
        Proximity gap;
    };
    std::optional<Measured> measured;
};

void SolveMotion(std::span<Mover> movers, std::span<Encounter> encounters, float seconds);

}  // namespace Engine
