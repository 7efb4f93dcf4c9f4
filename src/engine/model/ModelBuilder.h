// Walks a model's tree of parts and its copies, to find its bones or to make its triangles.
#pragma once

#include "engine/model/Model.h"

namespace Engine {

struct BuildOrder {
    ModelDetail detail = ModelDetail::Low;
    float span = 0;
    // How far a chord may stray from its curve, in the model's units.
    float tolerance = 0;
    bool withHiddenBones = false;
};

std::vector<Bone> ListBones(const ModelPart& root);
// Roughly.
Bounds MeasureModel(const ModelPart& root);
// In the model's frame, with colours, finishes and the skin indexes of `bones`.
Mesh BuildMesh(const ModelPart& root, std::span<const Bone> bones, const BuildOrder& order);

}  // namespace Engine
