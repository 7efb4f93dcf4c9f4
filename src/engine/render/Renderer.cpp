/*
 * Turns components that hold a mesh into draw items. The base Collect pushes one item with the
 * mesh for the distance, the material and the object's matrix, and the skinned version then adds
 * bone matrices to that same item. Materials are resolved late: the default is loaded when first
 * needed, and a private copy is made only on request.
 */
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

const Registered<MeshRenderer, SkinnedMeshRenderer> registered;

}  // namespace

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Inherit<Drawable>().Field("mesh", &Renderer::mesh).Field("material", &Renderer::material);
    schema.Field("farMesh", &Renderer::farMesh).Field("farDistance", &Renderer::farDistance);
}

const std::shared_ptr<Material>& Renderer::SharedMaterial() {
    if (!material) material = Resources::Load<Material>("Materials/Lit");
    return material;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    // The exchange makes the copy happen once; later calls return the same one. From then on
    // SharedMaterial returns the copy as well.
    if (!std::exchange(ownsMaterial, true)) material = std::make_shared<Material>(*SharedMaterial());
    return material;
}

void Renderer::SetMaterial(std::shared_ptr<Material> newMaterial) {
    // A different material may belong to others, so the next OwnMaterial must copy it. Setting the
    // same one again keeps the ownership.
    if (newMaterial != material) ownsMaterial = false;
    material = std::move(newMaterial);
}

const Mesh* Renderer::MeshFor(const View&, float distance) const {
    return farMesh && distance > farDistance ? farMesh.get() : mesh.get();
}

void Renderer::Collect(const View& view, float distance, std::vector<DrawItem>& items) {
    items.push_back({.mesh = MeshFor(view, distance),
                     .material = SharedMaterial().get(),
                     .toWorld = Pose().Matrix(),
                     .distance = distance});
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->GetBounds().Transformed(Pose().Matrix()) : Bounds{};
}

void SkinnedMeshRenderer::Describe(Schema<SkinnedMeshRenderer>& schema) {
    schema.Inherit<Renderer>().Field("bones", &SkinnedMeshRenderer::bones);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Transform* bone : bones) {
        // Which vertices follow which bone is not looked up: the whole mesh's box is carried by
        // each bone, so the result is roomy rather than tight.
        if (mesh && bone) bounds.Include(mesh->GetBounds().Transformed(bone->Matrix()));
    }
    return bounds;
}

std::span<const Mat4> SkinnedMeshRenderer::BonesToWorld() {
    if (bones.empty()) return Renderer::BonesToWorld();
    matrices.resize(bones.size());
    std::ranges::transform(bones, matrices.begin(), [&](const Transform* bone) {
        const bool shown = bone && bone->Object().IsActiveSelf();
        // A zero scale draws the hidden part together into one point, so its triangles have no
        // area. The bone keeps its place in the list, because vertices refer to bones by index.
        return shown ? bone->Matrix() : Compose(Pose().Position(), {}, Vec3(0));
    });
    return matrices;
}

void SkinnedMeshRenderer::Collect(const View& view, float distance, std::vector<DrawItem>& items) {
    Renderer::Collect(view, distance, items);
    // The span points into `matrices`, so the item is good only until BonesToWorld is called again
    // or this renderer goes.
    if (!bones.empty()) items.back().bonesToWorld = BonesToWorld();
}

}  // namespace Engine
