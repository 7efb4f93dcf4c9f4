// The four shapes that a collider can have. Their measures are in the object's own space.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class Mesh;
class TriangleTree;

// The base of the shapes that are given by a few numbers. Only these can be a moving body's own.
class ConvexCollider : public Collider {
public:
    static void Describe(Schema<ConvexCollider>& schema);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);

protected:
    Vec3 WorldCenter() const { return Pose().TransformPoint(center); }

private:
    Vec3 center;
};

class BoxCollider final : public ConvexCollider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);
    Solid ToSolid() const override;

private:
    Vec3 size{1};
};

// Stays round under any scale, of which it takes the largest.
class SphereCollider final : public ConvexCollider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    float Radius() const { return radius; }
    void SetRadius(float value);
    Solid ToSolid() const override;

private:
    float radius = 0.5f;
};

class CapsuleCollider final : public ConvexCollider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    Solid ToSolid() const override;

private:
    enum class Axis { X, Y, Z };

    float radius = 0.5f;
    // From tip to tip.
    float height = 2;
    Axis direction = Axis::Y;
};

// A surface of no thickness that is solid from both sides. Code gives it its mesh.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    // Call it again after editing the mesh.
    void SetMesh(std::shared_ptr<const Mesh> value);
    Solid ToSolid() const override;

private:
    std::shared_ptr<const Mesh> mesh;
    mutable std::shared_ptr<const TriangleTree> triangles;
};

}  // namespace Engine
