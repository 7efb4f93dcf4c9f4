// Marks one slot of the starting grid. The race takes the slots in the order of their objects' names.
#pragma once

#include "framework/general/OptimizedGameObject.h"

namespace ZurazUdez {

class StartPosition : public OptimizedGameObject {};

}  // namespace ZurazUdez
