/*
 * Turns the mask's sprite or rounded rectangle into an atlas picture and puts it in the brush's
 * style as the mask.
 */
#include "engine/ui/Mask.h"

#include "engine/render/Sprite.h"
#include "engine/ui/drawing/Brush.h"

namespace Engine {

const Registered<Mask> registered;

void Mask::Describe(Schema<Mask>& schema) {
    schema.Field("radius", &Mask::radius).Field("sprite", &Mask::sprite);
}

void Mask::ApplyShape(Brush& brush, Rect area, Vec2 size) const {
    const Vec2 pixels = size * brush.CanvasScale();
    AtlasPicture shape;
    if (sprite) {
        shape = brush.GetAtlas().Picture(*sprite, pixels.x / sprite->Size().x);
    } else {
        PlateRecipe recipe = PlateRecipe::For({.radius = radius}, Color::White(), brush.CanvasScale(), pixels);
        // The shape is laid over the area without slicing, so its middle gets its full length: 100
        // pixels with sides of 12 leave 76.
        recipe.middleWidth = std::max(RoundToInt(pixels.x) - 2 * recipe.Side(), 0);
        recipe.middleHeight = std::max(RoundToInt(pixels.y) - 2 * recipe.Side(), 0);
        shape = brush.GetAtlas().Plate(recipe);
    }
    brush.style.mask = shape.texture;
    brush.style.maskUv = shape.uv;
    brush.style.maskArea = area;
}

}  // namespace Engine
