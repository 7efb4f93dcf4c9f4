/*
 * Paint decides how much of the image shows, by shrinking the area or setting cuts on the brush,
 * and PaintWhole then draws it as a plate or as a sliced, tiled or scaled sprite. The cuts point
 * at local variables, so they are cleared before the method that set them returns. Painting also
 * notes whether the sprite was opaque, which SolidPart relies on afterwards.
 */
#include "engine/ui/Image.h"

#include "engine/ui/drawing/Brush.h"

namespace Engine {
namespace {

const Registered<Image> registered;

Rect Snapped(const Brush& brush, Rect area) {
    return {brush.Snapped(area.min), brush.Snapped(area.max)};
}

Edges Scaled(Edges edges, float factor) {
    return {edges.left * factor, edges.top * factor, edges.right * factor, edges.bottom * factor};
}

Vec2 GrowthOf(ImageFill fill) {
    switch (fill) {
        case ImageFill::Left: return {-1, 0};
        case ImageFill::Up: return {0, 1};
        case ImageFill::Down: return {0, -1};
        default: return {1, 0};
    }
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Inherit<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("mode", &Image::mode)
        .Field("plate", &Image::plate)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount)
        .Field("greyscale", &Image::greyscale);
}

void Image::Paint(Brush& brush, const Look& look) {
    if (greyscale) brush.style.effect = DrawEffect::Greyscale;
    if (fillAmount <= 0) return;
    if (fillAmount >= 1) return PaintWhole(brush, look);
    if (fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise) return PaintRoundFill(brush, look);

    const Vec2 growth = GrowthOf(fill), size = look.area.Size();
    // What is left out, pointing the way the fill grows. Filling 100 units rightwards to 0.7 gives
    // (30, 0).
    const Vec2 missing = growth * size * (1 - fillAmount);
    // A plate keeps its round end for as long as there is room for one.
    const float roundEnds = std::min({2 * plate.radius, size.x, size.y});
    // A sprite is not shrunk, only cut, so its picture keeps its size. A 100 by 20 plate of radius
    // 10 can shrink by 80; at 0.1 it lacks 90, so it shrinks to 20 and is cut at 10.
    const Vec2 shrinkage = sprite ? Vec2(0) : ClampLength(missing, std::abs(Dot(size, growth)) - roundEnds);
    const HalfPlane cut{look.area.Center() + growth * size * 0.5f - missing, -growth};
    if (shrinkage != missing) brush.cuts = {&cut, 1};
    // Growth to the left or down makes the shrinkage negative, which moves the lower corner
    // instead of the upper.
    const Rect area{look.area.min - glm::min(shrinkage, 0.f), look.area.max - glm::max(shrinkage, 0.f)};
    PaintWhole(brush, {area, look.color, look.sink});
    brush.cuts = {};
}

// A wedge of over half a turn is not convex, so each half is cut by itself.
void Image::PaintRoundFill(Brush& brush, const Look& look) const {
    const float turn = fill == ImageFill::Clockwise ? 1 : -1;
    // The direction in which the clock hand moves at that amount: clockwise, it is right at 0 and
    // down at 0.25.
    const auto ahead = [&](float amount) {
        return Vec2(turn * std::cos(amount * 2 * kPi), -std::sin(amount * 2 * kPi));
    };
    for (const float from : {0.f, 0.5f}) {
        if (fillAmount <= from) break;
        // Keeps what lies past the first hand and before the second. At 0.75 clockwise, the first
        // pass paints the right half and the second the lower left quarter.
        const HalfPlane wedge[] = {{look.area.Center(), ahead(from)},
                                   {look.area.Center(), -ahead(std::min(fillAmount, from + 0.5f))}};
        brush.cuts = wedge;
        PaintWhole(brush, look);
    }
    brush.cuts = {};
}

Rect Image::SolidPart(Rect area) const {
    if (fillAmount < 1) return {};
    if (sprite) return sprite.get() == opaqueSprite ? area : Rect{};
    // The lip counts by its size, whatever its sign: radius 8, outline 2 and lip 3 take 8 off the
    // sides and 11 off the top and bottom.
    const float corner = std::max(plate.radius, plate.outline), rim = corner + std::abs(plate.lip);
    return Edges{corner, rim, corner, rim}.Inside(area);
}

void Image::PaintWhole(Brush& brush, const Look& look) const {
    // Forgotten before each painting, so that only PaintScaled can set it anew.
    opaqueSprite = nullptr;
    if (!sprite) return PaintPlate(brush, look);
    if (!sprite->texture) return;
    const Rect area = Rect::FromSize(look.area.min - Vec2(0, look.sink), look.area.Size());
    const auto [left, top, right, bottom] = sprite->border;
    if (left + top + right + bottom > 0) return PaintSliced(brush, area, look.color);
    mode == ImageMode::Tiled ? PaintTiled(brush, area, look.color) : PaintScaled(brush, area, look.color);
}

void Image::PaintPlate(Brush& brush, const Look& look) const {
    // Pressing lowers a plate's top edge while its bottom stays, and uses up its lip; a sprite
    // moves down whole.
    Rect area = Snapped(brush, {look.area.min, look.area.max - Vec2(0, look.sink)});
    if (plate.IsPlain()) return brush.Fill(area, look.color);

    PlateStyle style = plate;
    if (style.lip > 0) style.lip = std::max(style.lip - look.sink, 0.f);
    const float density = brush.PixelsPerUnit();
    const PlateRecipe recipe = PlateRecipe::For(style, look.color, density, area.Size() * density);
    const Edges border{static_cast<float>(recipe.Side()), static_cast<float>(recipe.Top()),
                       static_cast<float>(recipe.Side()), static_cast<float>(recipe.Bottom())};
    area.min.y -= recipe.shadow / density;
    // The recipe was made with the colour, so the tint adds only the alpha.
    brush.DrawSliced(brush.GetAtlas().Plate(recipe), area, Color::White().WithAlpha(look.color.a), border,
                     Scaled(border, 1 / density));
}

// With no border above or below, it is a ribbon whose ends keep their proportions.
void Image::PaintSliced(Brush& brush, Rect area, Color tint) const {
    const Edges border{sprite->border.left, sprite->border.top, sprite->border.right, sprite->border.bottom};
    // A ribbon 20 units high in an area of 40 doubles its scale, and its ends double in width too.
    const float scale = border.Total().y == 0 ? area.Size().y / sprite->Size().y : 1;
    const AtlasPicture picture = brush.GetAtlas().Picture(*sprite, scale * brush.PixelsPerUnit());
    brush.DrawSliced(picture, Snapped(brush, area), tint, Scaled(border, picture.size.x / sprite->Size().x),
                     Scaled(border, scale));
}

void Image::PaintTiled(Brush& brush, Rect area, Color tint) const {
    const AtlasPicture picture = brush.GetAtlas().Picture(*sprite, brush.PixelsPerUnit());
    const Vec2 tile = sprite->svg ? Vec2(picture.size) / brush.PixelsPerUnit() : sprite->Size();
    // A tile without size would never move the loops on.
    if (tile.x <= 0 || tile.y <= 0) return;
    area = Snapped(brush, area);
    for (float top = area.max.y; top > area.min.y; top -= tile.y) {
        for (float left = area.min.x; left < area.max.x; left += tile.x) {
            const Rect shown = area.Intersection({{left, top - tile.y}, {left + tile.x, top}});
            // A tile cut off at the right or bottom shows the same share of its picture: 8 units
            // of a 32 unit tile take 0.25.
            brush.Draw(picture, shown, tint, {{0, 0}, shown.Size() / tile});
        }
    }
}

void Image::PaintScaled(Brush& brush, Rect area, Color tint) const {
    const Vec2 scales = area.Size() / sprite->Size();
    const float scale = mode == ImageMode::KeepAspect ? std::min(scales.x, scales.y) : std::max(scales.x, scales.y);
    const AtlasPicture picture = brush.GetAtlas().Picture(*sprite, scale * brush.PixelsPerUnit());
    // Keeping the aspect may leave bare strips, so such a sprite never counts as solid.
    opaqueSprite = picture.opaque && mode != ImageMode::KeepAspect ? sprite.get() : nullptr;
    if (mode == ImageMode::KeepAspect) {
        const Vec2 size = sprite->Size() * scale;
        const Vec2 corner = brush.Snapped(area.Center() - size * 0.5f);
        return brush.Draw(picture, {corner, brush.Snapped(corner + size)}, tint);
    }
    // Covering 200 by 100 with a square sprite shows (1, 0.5) of it, starting at (0, 0.25).
    const Vec2 shown = mode == ImageMode::Cover ? scales / scale : Vec2(1);
    brush.Draw(picture, Snapped(brush, area), tint, Rect::FromSize((1.f - shown) * 0.5f, shown));
}

}  // namespace Engine
