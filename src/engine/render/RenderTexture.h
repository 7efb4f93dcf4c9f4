// A texture that a camera or an image effect draws into. It is clear until something has.
#pragma once

#include "engine/render/Texture.h"

namespace Engine {

class RenderTexture : public Texture {
public:
    explicit RenderTexture(Vec2i size) : Texture(size, nullptr) {}
};

}  // namespace Engine
