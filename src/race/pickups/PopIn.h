// How a coin or a clock appears on the road.
#pragma once

#include "engine/scene/Component.h"

namespace ZurazUdez {

// Shows the model at a random angle, and lets the pickup spring up from nothing.
void PopIn(Component& pickup, SceneObject& model);

}  // namespace ZurazUdez
