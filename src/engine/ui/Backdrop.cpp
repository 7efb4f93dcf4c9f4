/*
 * Paints the area as a grid of quads whose corner colours blend from the middle to the edges, with
 * the pattern's texture coordinates shifted by the time that has passed.
 */
#include "engine/ui/Backdrop.h"

#include "engine/ui/drawing/Brush.h"

namespace Engine {
namespace {

const Registered<Backdrop> registered;

// Colours are only blended between corners, so a single quad could not show a glow in its middle.
constexpr int kCells = 6;

}  // namespace

void Backdrop::Describe(Schema<Backdrop>& schema) {
    schema.Inherit<Graphic>()
        .Field("pattern", &Backdrop::pattern)
        .Field("contrast", &Backdrop::contrast)
        .Field("edgeTint", &Backdrop::edgeTint)
        .Field("drift", &Backdrop::drift);
}

void Backdrop::Paint(Brush& brush, const Look& look) {
    const Texture* texture =
        pattern ? brush.GetAtlas().Pattern(*pattern, brush.PixelsPerUnit(), contrast).texture : nullptr;
    const Vec2 tile = (pattern ? pattern->Size() : Vec2(1)) * Vec2(1, -1);
    // The pattern repeats, so whole tiles travelled are dropped and the offset stays small.
    const Vec2 travelled = glm::fract(drift * Time::RealNow() / tile);
    const Color middle = look.color.WithAlpha(look.color.a * brush.opacity);

    const auto corner = [&](int column, int row) {
        const Vec2 place = Vec2(column, row) / static_cast<float>(kCells);
        const Vec2 position = look.area.min + look.area.Size() * place;
        // Twice the squared distance is 0 in the middle, 0.5 halfway along an edge and 1 in a
        // corner.
        const Color shade = Lerp(middle, middle * edgeTint, 2 * LengthSquared(place - 0.5f));
        return DrawVertex{position, position / tile - travelled, shade.ToBytes()};
    };
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            brush.DrawPolygon(texture, std::array{corner(column, row), corner(column + 1, row),
                                                  corner(column + 1, row + 1), corner(column, row + 1)});
        }
    }
}

}  // namespace Engine
