// The surface that the game is shown on, whether or not there is a window: Shared<Screen>().
// Screen points are pixels from the bottom left corner.
#pragma once

#include "engine/math/Vector.h"

namespace Engine {

struct Screen {
    float Aspect() const { return static_cast<float>(size.x) / static_cast<float>(size.y); }

    Vec2i size{1280, 720};
};

}  // namespace Engine
