/*
 * Builds a decal's mesh when it is first collected, and hands out the same mesh until Rebuild. The
 * state of `look` decides this: Build fills it and Rebuild empties it. The mesh is kept in the
 * cube's space, so the object's pose places it at each draw.
 */
#include "engine/render/effects/Decal.h"

#include "engine/render/effects/DecalProjection.h"

namespace Engine {
namespace {

const Registered<Decal> registered;

}  // namespace

void Decal::Describe(Schema<Decal>& schema) {
    schema.Inherit<Drawable>().Field("sprite", &Decal::sprite).Field("material", &Decal::material);
    schema.Field("surface", &Decal::surface).Field("maxAngle", &Decal::maxAngle);
}

Bounds Decal::WorldBounds() const {
    return sprite ? Bounds::Around({}, Vec3(1)).Transformed(Pose().Matrix()) : Bounds{};
}

void Decal::Collect(const View& view, float distance, std::vector<DrawItem>& items) {
    if (!look) Build(view);
    // It blinks with what it is stuck on.
    if (!surface || !surface->IsEnabled()) return;
    items.push_back({.mesh = &mesh, .material = &*look, .toWorld = Pose().Matrix(), .distance = distance});
}

void Decal::Build(const View& view) {
    // Filled before the early return below, so that a decal which finds no mesh is not built again
    // at every draw.
    look = material ? *material : *Resources::Load<Material>("Materials/Decal");
    look->SetTexture(sprite->texture);
    mesh.Clear();
    if (!surface) surface = Object().GetComponentInParent<Renderer>();
    const Mesh* ground = surface ? surface->MeshFor(view, 0) : nullptr;
    if (!ground) return;

    // Taken at the pose of this moment: bones that move later do not reshape the mesh.
    const Mat4 worldToCube = glm::inverse(Pose().Matrix());
    std::vector<Mat4> surfaceToCube;
    for (const Mat4& toWorld : surface->BonesToWorld()) surfaceToCube.push_back(worldToCube * toWorld);
    if (!surfaceToCube.empty()) ProjectDecal(mesh, *ground, surfaceToCube, sprite->uv, maxAngle);
}

}  // namespace Engine
