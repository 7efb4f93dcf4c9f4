/*
 * Loads a gate and finds the ends of its box in the world.
 */
#include "race/track/Waypoint.h"

#include "engine/physics/ColliderShapes.h"

namespace ZurazUdez {

const Registered<Waypoint> registered;

void Waypoint::Describe(Schema<Waypoint>& schema) {
    schema.Field("bestSide", &Waypoint::bestSide);
}

BoxCollider& Waypoint::Box() const {
    return *Own(box);
}

Vec3 Waypoint::End(float side) const {
    // Sides -1 and 1 are the ends: a box 12 wide reaches 6 each way.
    return Pose().TransformPoint({side * Box().Size().x / 2, 0, 0});
}

}  // namespace ZurazUdez
