// A 3D model, authored as a tree of shaped parts (docs/models.md). Its meshes are built when first asked for, at
// three levels of detail, and kept until a scene change in whose last scene nobody asked for them.
#pragma once

#include <array>
#include <memory>

#include "engine/math/Rotation.h"
#include "engine/model/ModelPart.h"

namespace Engine {

class Node;

// A named place in a model. The parts below it move with it.
struct Bone {
    std::string name;
    // An earlier bone, or -1 for the model itself.
    int parent = -1;
    // In the parent's frame.
    Vec3 position;
    Quat rotation;
    bool isHidden = false;
    // What the vertices of a skin call it; -1 when it carries none. They call the model itself 0.
    int skinIndex = -1;
};

class Model {
public:
    static constexpr std::string_view kExtension = ".model.yaml";

    // These throw ContentError.
    static std::shared_ptr<Model> LoadAsset(std::string_view name);
    explicit Model(const Node& node);
    Model(const Model& other);
    ~Model();

    // Standing still, in the model's frame and without its hidden bones: for props and for merging into scenery.
    const std::shared_ptr<const Mesh>& GetMesh(ModelDetail detail = ModelDetail::Medium) const;
    // Each vertex in the frame of its bone.
    const std::shared_ptr<const Mesh>& GetSkin(ModelDetail detail) const;
    // Parents come before their children.
    const std::vector<Bone>& Bones() const { return bones; }
    bool HasMovingParts() const;
    // Found without building a mesh, and without the parts that are seated on others.
    const Bounds& RoughBounds() const;
    // The diagonal of its bounds, unless the file says otherwise. Levels of detail are in proportion to it.
    float Span() const;

    // Lets go of the meshes that nobody else holds and nobody has asked for since that scene; false when none is left.
    bool DropMeshesUnusedSince(int scene) const;

private:
    using Meshes = std::array<std::shared_ptr<const Mesh>, 3>;
    using Uses = std::array<int, 3>;

    const std::shared_ptr<const Mesh>& Kept(Meshes& kept, Uses& uses, ModelDetail detail, bool skinned) const;

    ModelPart root;
    std::vector<Bone> bones;
    float shade;
    std::optional<float> span;
    mutable std::optional<Bounds> roughBounds;
    mutable Meshes meshes, skins;
    // The scene in which each was last asked for.
    mutable Uses meshUses{}, skinUses{};
};

}  // namespace Engine
