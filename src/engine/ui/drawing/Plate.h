// The rounded slab that buttons, panels and bars are made of. Its shades all come from one colour, so any colour works.
#pragma once

#include <compare>

#include "engine/render/Bitmap.h"

namespace Engine {

template <class T>
class Schema;

// Lengths are in canvas units. With all of them 0 it is a plain rectangle.
struct PlateStyle {
    static void Describe(Schema<PlateStyle>& schema);

    float radius = 0;
    float outline = 0;
    // The darker edge below the face; when negative it lies above, and the plate looks like a hollow.
    float lip = 0;
    float shadow = 0;  // how far it falls below the plate
    float gloss = 0;   // 0..1: a lighter top and a glint
    Color outlineColor = Color::Black();

    bool IsPlain() const { return radius == 0 && outline == 0 && lip == 0 && shadow == 0 && gloss == 0; }
};

// A plate in whole pixels and bytes: all that its picture depends on.
struct PlateRecipe {
    // `pixelsPerUnit` scales the style; `size`, in pixels, bounds the corners.
    static PlateRecipe For(const PlateStyle& style, Color color, float pixelsPerUnit, Vec2 size);

    // The picture is stretched as nine slices, with these margins.
    int Side() const { return std::max(radius, outline) + 1; }
    int Top() const { return Side() + std::max(-lip, 0); }
    int Bottom() const { return Side() + std::max(lip, 0) + shadow; }

    Bitmap Paint() const;

    friend auto operator<=>(const PlateRecipe&, const PlateRecipe&) = default;

    int radius, outline, lip, shadow;
    uint8_t gloss;
    std::array<uint8_t, 4> color, outlineColor;
    // The size of the middle slice, which carries the face's gradient.
    int middleWidth = 2, middleHeight = 8;
};

}  // namespace Engine
