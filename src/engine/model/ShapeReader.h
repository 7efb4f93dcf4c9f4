// Reads the shape of an authored part, with the keys that belong to that kind of shape.
#pragma once

#include "engine/model/ModelPart.h"
#include "engine/model/PartKeys.h"

namespace Engine {

// Leaves a group as it is. Throws ContentError.
void ReadShape(PartKeys& keys, ModelPart& part);

}  // namespace Engine
