/*
 * Keeps a mesh in a Bullet hierarchy and copies out the triangles near a region or a corridor.
 * Both searches go through a Collector, which appends to the caller's list, and both first test
 * the mesh's whole extent.
 */
#include "engine/physics/geometry/TriangleTree.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/geometry/BulletTypes.h"

namespace Engine {
namespace {

class Collector final : public btTriangleCallback {
public:
    explicit Collector(std::vector<Convex>& found) : found(found) {}

    void processTriangle(btVector3* corners, int, int) override {
        found.push_back(Convex::Triangle(FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])));
    }

private:
    std::vector<Convex>& found;
};

}  // namespace

// The order of the members matters: `view` points into both arrays and `shape` points at `view`,
// so the arrays must come first and must not be resized or moved afterwards.
struct TriangleTree::Hierarchy {
    Hierarchy(std::vector<Vec3> vertices, const std::vector<uint32_t>& indices)
        : vertices(std::move(vertices)), indices(indices.begin(), indices.end()) {}

    std::vector<Vec3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray view{static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int),
                                    static_cast<int>(vertices.size()),    &vertices[0].x, sizeof(Vec3)};
    btBvhTriangleMeshShape shape{&view, /*useQuantizedAabbCompression=*/true};
};

TriangleTree::TriangleTree(std::vector<Vec3> vertices, const std::vector<uint32_t>& indices) {
    // Without a whole triangle the hierarchy stays null and the extent keeps its initial value.
    if (indices.size() < 3) return;
    for (const Vec3& vertex : vertices) extent.Include(vertex);
    hierarchy = std::make_unique<Hierarchy>(std::move(vertices), indices);
}

TriangleTree::~TriangleTree() = default;

void TriangleTree::Collect(const Bounds& region, std::vector<Convex>& found) const {
    // This is the only test before the hierarchy is used, so the extent of an empty tree must
    // intersect nothing.
    if (!extent.Intersects(region)) return;
    Collector collector(found);
    hierarchy->shape.processAllTriangles(&collector, ToBullet(region.min), ToBullet(region.max));
}

void TriangleTree::Collect(const Corridor& corridor, std::vector<Convex>& found) const {
    // Clipping to the extent also gives an endless corridor the two finite ends that the cast
    // below needs.
    const auto stretch = hierarchy ? corridor.Through(extent) : std::nullopt;
    if (!stretch) return;
    // A little longer at both ends: the tree cannot follow a line of no length.
    constexpr float kOvershoot = 0.01f;
    const btVector3 reach = ToBullet(Vec3(corridor.radius + kOvershoot));
    Collector collector(found);
    hierarchy->shape.performConvexcast(&collector, ToBullet(corridor.ray.At(stretch->first - kOvershoot)),
                                       ToBullet(corridor.ray.At(stretch->second + kOvershoot)), -reach, reach);
}

}  // namespace Engine
