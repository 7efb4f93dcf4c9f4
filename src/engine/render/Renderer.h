// Shows a mesh in a material: whole, at its object, or with each part carried by a bone.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Renderer : public Drawable {
public:
    static void Describe(Schema<Renderer>& schema);

    // As it was given, and perhaps in use by others. It is Materials/Lit unless told otherwise.
    const std::shared_ptr<Material>& SharedMaterial();
    // A copy that is this renderer's alone, made on first use, to be changed freely.
    const std::shared_ptr<Material>& OwnMaterial();
    void SetMaterial(std::shared_ptr<Material> newMaterial);

    // What it shows in that view, if anything.
    virtual const Mesh* MeshFor(const View& view, float distance) const;
    // One matrix for each bone of the mesh. It lasts until the next call.
    virtual std::span<const Mat4> BonesToWorld() { return {&Pose().Matrix(), 1}; }
    void Collect(const View& view, float distance, std::vector<DrawItem>& items) override;

    std::shared_ptr<const Mesh> mesh;
    // A simpler mesh, if any, for when the camera is further than `farDistance`.
    std::shared_ptr<const Mesh> farMesh;
    float farDistance = 30;

private:
    std::shared_ptr<Material> material;
    bool ownsMaterial = false;
};

class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
};

// The mesh's positions are in the space of their bones. A bone that is switched off hides its part.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(Schema<SkinnedMeshRenderer>& schema);

    Bounds WorldBounds() const override;
    std::span<const Mat4> BonesToWorld() override;
    void Collect(const View& view, float distance, std::vector<DrawItem>& items) override;

    std::vector<Ref<Transform>> bones;

private:
    std::vector<Mat4> matrices;
};

}  // namespace Engine
