// Questions about the world's colliders, triggers included, as they stand at this moment.
// Directions need not be unit vectors; distances are in world units.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

struct RaycastHit {
    Vec3 point;
    // Faces the cast.
    Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;
};

namespace Physics {

Vec3 Gravity();

// The nearest hit. A cast that starts on a surface hits it, and passes out of a solid in which it starts.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = LayerMask::All());
// As Raycast; with a distance of 0, one of the colliders that the sphere overlaps.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                     LayerMask layers = LayerMask::All());

// One hit for each collider, the nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, LayerMask layers = LayerMask::All());
// As RaycastAll; those that the sphere overlaps at its start are hit at distance 0.
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                      LayerMask layers = LayerMask::All());
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());

}  // namespace Physics

}  // namespace Engine
