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

void Decal::Collect(const View&, float distance, std::vector<DrawItem>& items) {
    if (!look) Build();
    // It blinks with what it is stuck on.
    if (!surface || !surface->IsEnabled()) return;
    items.push_back({.mesh = &mesh, .material = &*look, .toWorld = Pose().Matrix(), .distance = distance});
}

void Decal::Build() {
    look = material ? *material : *Resources::Load<Material>("Materials/Decal");
    look->SetTexture(sprite->texture);
    mesh.Clear();
    if (!surface) surface = Object().GetComponentInParent<Renderer>();
    if (!surface || !surface->mesh) return;

    const Mat4 worldToCube = glm::inverse(Pose().Matrix());
    std::vector<Mat4> surfaceToCube;
    for (const Mat4& toWorld : surface->BonesToWorld()) surfaceToCube.push_back(worldToCube * toWorld);
    if (!surfaceToCube.empty()) ProjectDecal(mesh, *surface->mesh, surfaceToCube, sprite->uv, maxAngle);
}

}  // namespace Engine
