// The triangles of a mesh, sorted into nested boxes so that those near a place or a line are found at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/geometry/Convex.h"
#include "engine/physics/geometry/Corridor.h"

namespace Engine {

class TriangleTree {
public:
    // Three indices a triangle.
    explicit TriangleTree(std::vector<Vec3> vertices = {}, const std::vector<uint32_t>& indices = {});
    ~TriangleTree();

    const Bounds& Extent() const { return extent; }

    // Both add to `found` every triangle that may be concerned, and a few that are not.
    void Collect(const Bounds& region, std::vector<Convex>& found) const;
    void Collect(const Corridor& corridor, std::vector<Convex>& found) const;

private:
    struct Hierarchy;

    Bounds extent;
    // Absent when there is no triangle.
    std::unique_ptr<Hierarchy> hierarchy;
};

}  // namespace Engine
