/*
 * Gathers the pieces of a collider near a region or a corridor, in world space: a convex shape is
 * handed over as it is, while a mesh is searched in its own space and the triangles found are
 * moved out.
 */
#include "engine/physics/geometry/Solid.h"

namespace Engine {

Solid::Solid(std::shared_ptr<const TriangleTree> triangles, const Mat4& toWorld)
    : extent(triangles->Extent().Transformed(toWorld)),
      triangles(std::move(triangles)),
      toWorld(toWorld),
      toLocal(glm::inverse(toWorld)) {}

void Solid::Collect(const Bounds& region, std::vector<Convex>& pieces) const {
    if (!extent.Intersects(region)) return;
    if (!triangles) return pieces.push_back(convex);
    const size_t first = pieces.size();
    triangles->Collect(region.Transformed(toLocal), pieces);
    MoveToWorld(pieces, first);
}

void Solid::Collect(const Corridor& corridor, std::vector<Convex>& pieces) const {
    if (!triangles) return pieces.push_back(convex);
    const Vec3 direction = TransformVector(toLocal, corridor.ray.direction);
    // Distances change with the mesh's scale: in a mesh scaled by 2, a corridor of length 10
    // becomes one of 5.
    const float stretch = Length(direction);
    const float widest = std::max({Length(toLocal[0]), Length(toLocal[1]), Length(toLocal[2])});
    const Ray ray{TransformPoint(toLocal, corridor.ray.origin), direction / stretch};
    const size_t first = pieces.size();
    triangles->Collect(Corridor{ray, corridor.length * stretch, corridor.radius * widest}, pieces);
    MoveToWorld(pieces, first);
}

void Solid::MoveToWorld(std::vector<Convex>& pieces, size_t first) const {
    // Pieces before `first` came from earlier calls and are already in place.
    for (Convex& triangle : std::span(pieces).subspan(first)) {
        triangle.center = TransformPoint(toWorld, triangle.center);
        triangle.arms = {TransformVector(toWorld, triangle.arms[0]), TransformVector(toWorld, triangle.arms[1])};
    }
}

}  // namespace Engine
