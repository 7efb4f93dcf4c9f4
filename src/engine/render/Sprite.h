// A part of a texture, as the interface shows it.
#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

// The margins that keep their size when a sprite is stretched as nine slices, in the units of Sprite::Size().
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct Sprite {
    Vec2 Size() const { return texture ? Vec2(texture->Size()) * uv.Size() : Vec2(0); }

    std::shared_ptr<const Texture> texture;
    // `min` is the top left corner.
    Rect uv{{0, 0}, {1, 1}};
    SpriteBorder border;
};

}  // namespace Engine
