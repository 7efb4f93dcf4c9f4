/*
 * Answers casts and overlap questions by turning each into a corridor, a ray with a length and a
 * radius, and running it through the shared collider index. CastAt settles one collider;
 * CastNearest shortens the corridor at each hit, while CastAll gathers the hits and sorts them.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics {
namespace {

enum class Overlaps { Skip, Report };

Corridor CorridorOf(const Ray& ray, float radius, float maxDistance) {
    const Vec3 direction = Normalized(ray.direction);
    // Without a direction the cast shrinks to a test at its origin: the length is 0 whatever
    // maxDistance says, and up merely fills the ray.
    if (direction == Vec3(0)) return {{ray.origin, kUp}, 0, radius};
    return {{ray.origin, direction}, maxDistance, radius};
}

std::optional<RaycastHit> CastAt(ColliderIndex& index, int slot, Corridor corridor, Overlaps overlaps) {
    const Convex ball = Convex::Sphere(corridor.ray.origin, corridor.radius);
    std::optional<RaycastHit> nearest;
    for (const Convex& piece : index.PiecesOf(slot, corridor)) {
        if (overlaps == Overlaps::Report) {
            const Proximity gap = Separate(ball, piece);
            // Nothing can beat a distance of 0, so the first overlapping piece ends the search,
            // even if another lies deeper.
            if (gap.distance <= 0) return RaycastHit{gap.point, gap.normal, 0, index[slot].collider};
        }
        if (const auto touch = Sweep(ball, corridor.ray.direction, corridor.length, piece)) {
            nearest = {touch->point, touch->normal, touch->distance, index[slot].collider};
            // Later pieces are swept only this far: with a length of 10 and a touch at 4, the next
            // piece is swept over 4.
            corridor.length = touch->distance;
        }
    }
    return nearest;
}

std::optional<RaycastHit> CastNearest(Corridor corridor, LayerMask layers, Overlaps overlaps) {
    auto& index = Shared<ColliderIndex>();
    std::optional<RaycastHit> nearest;
    // Nothing that lies beyond the nearest hit so far is looked at.
    index.Cross(corridor, layers, [&](int slot) {
        if (const auto hit = CastAt(index, slot, corridor, overlaps)) {
            // No comparison is needed, as CastAt swept no further than the nearest hit so far.
            nearest = hit;
            corridor.length = hit->distance;
        }
    });
    return nearest;
}

std::vector<RaycastHit> CastAll(const Corridor& corridor, LayerMask layers, Overlaps overlaps) {
    auto& index = Shared<ColliderIndex>();
    std::vector<RaycastHit> hits;
    for (const int slot : index.Search(corridor, layers)) {
        if (const auto hit = CastAt(index, slot, corridor, overlaps)) hits.push_back(*hit);
    }
    // Hits at equal distance, such as several overlaps at 0, keep the order of the index's search.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace

Vec3 Gravity() {
    return Shared<PhysicsWorld>().Gravity();
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return CastNearest(CorridorOf(ray, 0, maxDistance), layers, Overlaps::Skip);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    const Corridor corridor = CorridorOf(ray, radius, maxDistance);
    // Asks the corridor, not maxDistance, so that a zero direction also counts as an overlap test.
    return CastNearest(corridor, layers, corridor.length == 0 ? Overlaps::Report : Overlaps::Skip);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    return CastAll(CorridorOf(ray, 0, maxDistance), layers, Overlaps::Skip);
}

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    return CastAll(CorridorOf(ray, radius, maxDistance), layers, Overlaps::Report);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Collider*> colliders;
    for (const RaycastHit& hit : SphereCastAll({center, kUp}, radius, 0, layers)) colliders.push_back(hit.collider);
    return colliders;
}

}  // namespace Engine::Physics
