// Shows a model, in as much detail as its size on the screen deserves. The model's bones become objects below it.
#pragma once

#include "engine/model/Model.h"
#include "engine/render/Renderer.h"

namespace Engine {

class ModelRenderer : public SkinnedMeshRenderer {
public:
    static void Describe(Schema<ModelRenderer>& schema);

    // For a model that needs no bones, given by code.
    void SetModel(std::shared_ptr<const Model> rigidModel);
    const Model* GetModel() const { return model.get(); }

    Bounds WorldBounds() const override;
    const Mesh* MeshFor(const View& view, float distance) const override;

    // Whatever the view.
    std::optional<ModelDetail> detail;

private:
    void AddBones(const Node& fields);
    void FindBones();
    ModelDetail DetailFor(const View& view, float distance) const;

    std::shared_ptr<const Model> model;
    // Where to borrow bones of the same names, instead of having its own: for clothes.
    Ref<SceneObject> skeleton;
};

}  // namespace Engine
