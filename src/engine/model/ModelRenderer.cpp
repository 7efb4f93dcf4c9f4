/*
 * Picks the mesh of a model for a view and keeps the poses that move it. AddBones makes an object
 * for each bone unless a skeleton is borrowed, and after loading FindBones looks up by name those
 * that the skin needs. MeshFor takes the skin if there are poses and the rigid mesh if there are
 * none.
 */
#include "engine/model/ModelRenderer.h"

namespace Engine {

namespace {

// The share of the picture's height below which a model's span is drawn in low detail.
constexpr float kLowDetailShare = 0.17f;
// Room for moving parts, as a share of the span.
constexpr float kBoundsMargin = 0.4f;

const Registered<ModelRenderer> registered;

}  // namespace

void ModelRenderer::Describe(Schema<ModelRenderer>& schema) {
    schema.Inherit<SkinnedMeshRenderer>().Required("model", &ModelRenderer::model);
    schema.Field("detail", &ModelRenderer::detail).Field("skeleton", &ModelRenderer::skeleton);
    schema.AddsChildren(&ModelRenderer::AddBones).AfterLoad(&ModelRenderer::FindBones);
}

void ModelRenderer::SetModel(std::shared_ptr<const Model> rigidModel) {
    model = std::move(rigidModel);
    // With no poses left, MeshFor falls back on the rigid mesh.
    bones.clear();
}

void ModelRenderer::AddBones(const Node& fields) {
    if (fields.Has("skeleton")) return;
    std::vector<SceneObject*> objects;
    for (const Bone& bone : ReadValue<std::shared_ptr<const Model>>(fields.Required("model"))->Bones()) {
        // A parent must come before its children in the model's list, since its object is looked
        // up here by index.
        SceneObject& object = SceneObject::Create(bone.name, bone.parent < 0 ? &Object() : objects[bone.parent]);
        object.SetLayer(Object().GetLayer());
        object.Pose().SetLocal(bone.position, bone.rotation, Vec3(1));
        object.SetActive(!bone.isHidden);
        objects.push_back(&object);
    }
}

void ModelRenderer::FindBones() {
    if (!model->HasMovingParts()) return;
    const SceneObject& top = skeleton ? *skeleton : Object();
    // The first slot is this object's own pose; the skinned bones follow in the model's order.
    bones = {&Pose()};
    for (const Bone& bone : model->Bones()) {
        if (bone.skinIndex < 0) continue;
        SceneObject* object = top.FindDescendant(bone.name);
        if (!object) throw ContentError(fmt::format("{} has no bone '{}'", top.Path(), bone.name));
        bones.emplace_back(&object->Pose());
    }
}

Bounds ModelRenderer::WorldBounds() const {
    if (!model) return {};
    const Bounds& rest = model->RoughBounds();
    return Bounds::Around(rest.Center(), rest.Size() + model->Span() * kBoundsMargin).Transformed(Pose().Matrix());
}

ModelDetail ModelRenderer::DetailFor(const View& view, float distance) const {
    if (view.isCloseUp) return ModelDetail::High;
    const float span = model->Span() * std::abs(Pose().Scale().y);
    // Roughly the share of the picture's height that the span fills. A span of 2 at distance 19,
    // with a projection factor of 1, gives 2 / 40 = 0.05, which means low detail.
    const float share = span * view.projection[1][1] / (2 * (distance + span / 2));
    return share < kLowDetailShare ? ModelDetail::Low : ModelDetail::Medium;
}

const Mesh* ModelRenderer::MeshFor(const View& view, float distance) const {
    const ModelDetail level = detail.value_or(DetailFor(view, distance));
    return (bones.empty() ? model->GetMesh(level) : model->GetSkin(level)).get();
}

}  // namespace Engine
