// Reads the tree of parts of a model file, strictly. The format is described in docs/models.md.
#pragma once

#include "engine/model/ModelPart.h"

namespace Engine {

class Node;

// Throws ContentError.
ModelPart ReadModel(const Node& node);

}  // namespace Engine
