/*
 * Turns each collider's own measures into a world-space Solid from its object's current placement.
 * The setters call Changed, so that the index asks for the solid again.
 */
#include "engine/physics/ColliderShapes.h"

#include "engine/physics/geometry/Solid.h"
#include "engine/render/Mesh.h"

namespace Engine {

const Registered<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider> registered;

void ConvexCollider::Describe(Schema<ConvexCollider>& schema) {
    schema.Inherit<Collider>().Field("center", &ConvexCollider::center);
}

void ConvexCollider::SetCenter(Vec3 value) {
    center = value;
    Changed();
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Inherit<ConvexCollider>().Field("size", &BoxCollider::size);
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Changed();
}

Solid BoxCollider::ToSolid() const {
    return Solid(Convex::Box(WorldCenter(), Pose().Rotation(), size * Pose().Scale()));
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
    schema.Inherit<ConvexCollider>().Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetRadius(float value) {
    radius = value;
    Changed();
}

Solid SphereCollider::ToSolid() const {
    // A mirrored object has negative scale, which must not make the radius negative.
    const Vec3 scale = glm::abs(Pose().Scale());
    return Solid(Convex::Sphere(WorldCenter(), radius * std::max({scale.x, scale.y, scale.z})));
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Inherit<ConvexCollider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

Solid CapsuleCollider::ToSolid() const {
    const int axis = static_cast<int>(direction);
    const Vec3 scale = glm::abs(Pose().Scale());
    // The radius follows the larger scale across the axis, and the height the one along it.
    // Upright with radius 0.5, height 2 and scale (1, 3, 2), the radius is 1 and the half axis 3 -
    // 1 = 2. A height too short for its radius leaves a sphere.
    const float worldRadius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vec3 halfAxis;
    halfAxis[axis] = std::max(0.f, height * scale[axis] / 2 - worldRadius);
    return Solid(Convex::Capsule(WorldCenter(), Pose().TransformDirection(halfAxis), worldRadius));
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> value) {
    mesh = std::move(value);
    // The same mesh may come back edited, so the tree is dropped even then.
    triangles.reset();
    Changed();
}

Solid MeshCollider::ToSolid() const {
    // Built on first use and kept in the mesh's own space, so moving the object changes only the
    // matrix.
    if (!triangles) {
        triangles =
            mesh ? std::make_shared<TriangleTree>(mesh->positions, mesh->indices) : std::make_shared<TriangleTree>();
    }
    return {triangles, Pose().Matrix()};
}

}  // namespace Engine
