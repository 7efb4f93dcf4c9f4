// A part of a texture, as the interface shows it.
#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

class Node;

// The margins that keep their size when a sprite is stretched as nine slices, in the units of Sprite::Size().
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct Sprite {
    static constexpr std::string_view kExtension = ".svg";
    // From <name>.svg, whose root may state data-border="left top right bottom", or from <name>.picture.yaml.
    static std::shared_ptr<Sprite> LoadAsset(std::string_view name);
    // A picture that is written where the sprite is wanted.
    static std::shared_ptr<Sprite> ReadInPlace(const Node& picture);
    // One constant of this type in a source file supplies the sprites that code paints: it is asked for every name
    // first, and answers nothing for those that are not its own.
    struct Supplier {
        explicit Supplier(std::shared_ptr<Texture> (*supply)(std::string_view name));
    };

    Vec2 Size() const { return texture ? Vec2(texture->Size()) * uv.Size() : Vec2(0); }

    std::shared_ptr<const Texture> texture;
    // `min` is the top left corner.
    Rect uv{{0, 0}, {1, 1}};
    SpriteBorder border;
    // The file's name without its folders.
    std::string name;
    // The drawing that it was made from, if any, for painting it at other sizes.
    std::shared_ptr<const std::string> svg;
    // For a picture: where in the baked folder its pixels are sought before it is taken.
    std::string bakedFile;
};

}  // namespace Engine
