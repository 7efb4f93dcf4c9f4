// What a collider occupies in the world: one convex shape, or a placed mesh. Either way it is met piece by piece.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/geometry/TriangleTree.h"

namespace Engine {

class Solid {
public:
    Solid() = default;
    explicit Solid(const Convex& convex) : convex(convex), extent(convex.Extent()) {}
    Solid(std::shared_ptr<const TriangleTree> triangles, const Mat4& toWorld);

    const Bounds& Extent() const { return extent; }
    // Null for a mesh.
    const Convex* AsConvex() const { return triangles ? nullptr : &convex; }

    // Both add to `pieces` those that may be concerned.
    void Collect(const Bounds& region, std::vector<Convex>& pieces) const;
    void Collect(const Corridor& corridor, std::vector<Convex>& pieces) const;

private:
    void MoveToWorld(std::vector<Convex>& pieces, size_t first) const;

    Convex convex;
    Bounds extent;
    std::shared_ptr<const TriangleTree> triangles;
    Mat4 toWorld{1}, toLocal{1};
};

}  // namespace Engine
