/*
 * Turns a plate's style into a recipe of whole pixels and bytes, and paints that recipe into a
 * bitmap. Lengths are rounded first, so styles that round alike give equal recipes, which can
 * serve as one key in the atlas. Painting reads only the recipe, and blends each pixel by how far
 * nested rounded boxes cover it: shadow, body, inside of the outline, and face.
 */
#include "engine/ui/drawing/Plate.h"

#include "engine/scene/Component.h"

namespace Engine {
namespace {

constexpr float kShadowAlpha = 0.3f;
// Shade is cool and light is warm, as on the tracks.
constexpr Color kShade{0.82f, 0.73f, 0.76f};
constexpr Color kLight{1, 1, 0.88f};
constexpr float kTopLight = 0.24f, kRimLight = 0.4f, kGlintLight = 0.8f;

std::array<uint8_t, 4> Pack(Color color) {
    const Pixel bytes = color.ToBytes();
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

Color Unpack(std::array<uint8_t, 4> bytes) {
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

// How much of the pixel around `point` lies inside the rounded box.
float Coverage(Vec2 point, Rect box, float radius) {
    const Vec2 beyond = glm::abs(point - box.Center()) - box.Size() * 0.5f + radius;
    // Signed distance to the rounded edge, negative inside. On a straight edge with radius 4,
    // `beyond` reaches 4 and the distance is 4 - 4 = 0, so half the pixel is covered; half a pixel
    // further in, all of it is.
    const float distance = Length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
    return Clamp01(0.5f - distance);
}

// A short curved stroke inside the top left corner.
float GlintCoverage(Vec2 point, Vec2 cornerCenter, float radius) {
    const Vec2 ends(std::sin(ToRadians(22)), std::cos(ToRadians(22))), away = cornerCenter - point;
    const float arc = radius * 0.58f, halfWidth = std::min(radius * 0.14f, 3.f);
    // Mirrored across the diagonal, so that one end serves for both: the arc runs from 22 to 68
    // degrees, and past that the distance to its end point rounds it off.
    const Vec2 folded(std::min(away.x, away.y), std::max(away.x, away.y));
    const bool beside = folded.x * ends.y > folded.y * ends.x;
    return Clamp01(0.5f + halfWidth - (beside ? std::abs(Length(folded) - arc) : Distance(folded, ends * arc)));
}

Rect Lowered(Rect box, float distance) {
    return {box.min + Vec2(0, distance), box.max + Vec2(0, distance)};
}

Vec4 Premultiplied(Color color) {
    return Vec4(color.r, color.g, color.b, 1) * color.a;
}

}  // namespace

void PlateStyle::Describe(Schema<PlateStyle>& schema) {
    schema.Field("radius", &PlateStyle::radius)
        .Field("outline", &PlateStyle::outline)
        .Field("outlineColor", &PlateStyle::outlineColor)
        .Field("lip", &PlateStyle::lip)
        .Field("shadow", &PlateStyle::shadow)
        .Field("gloss", &PlateStyle::gloss);
}

PlateRecipe PlateRecipe::For(const PlateStyle& style, Color color, float pixelsPerUnit, Vec2 size) {
    const auto pixels = [&](float units) { return RoundToInt(units * pixelsPerUnit); };
    const int lip = pixels(style.lip);
    // Less the pixel that Side() adds, so that the corners fit: 40 by 20 with a lip of 4 gives 16
    // / 2 - 1 = 7.
    const int largestRadius = std::max(FloorToInt(std::min(size.x, size.y - std::abs(lip)) / 2) - 1, 0);
    // A thin outline that would round to 0 keeps one pixel. The fill's alpha is dropped, so plates
    // that differ only in it share a recipe.
    return {.radius = std::min(pixels(style.radius), largestRadius),
            .outline = style.outline > 0 ? std::max(pixels(style.outline), 1) : 0,
            .lip = lip,
            .shadow = pixels(style.shadow),
            .gloss = static_cast<uint8_t>(Clamp01(style.gloss) * 255),
            .color = Pack(color.WithAlpha(1)),
            .outlineColor = Pack(style.outlineColor)};
}

// Works in the bitmap's own coordinates, with y down.
Bitmap PlateRecipe::Paint() const {
    Bitmap bitmap({2 * Side() + middleWidth, Top() + Bottom() + middleHeight});
    const Rect body{{0, 0}, bitmap.Size() - Vec2i(0, shadow)};
    const Rect inner{body.min + Vec2(outline), body.max - Vec2(outline)};
    const Rect face{inner.min + Vec2(0, std::max(-lip, 0)), inner.max - Vec2(0, std::max(lip, 0))};
    const float innerRadius = std::max(radius - outline, 0), shine = gloss / 255.f;
    const float rim = std::clamp(innerRadius / 6, 1.f, 4.f);
    const Color base = Unpack(color), edge = Unpack(outlineColor);
    // Deeper as well as darker, or it would look muddy.
    const Color shade = Lerp(base, base * base, 0.6f) * kShade;

    for (int y = 0; y < bitmap.Height(); ++y) {
        const float height = InverseLerp(Top() + middleHeight, Top(), y + 0.5f);
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            // What the face, moved down by `rim` pixels, no longer covers: a bright upper edge
            // that fades further down.
            const float rimCoverage = (1 - Coverage(point, Lowered(face, rim), innerRadius)) * height;
            const float glint = innerRadius > 6 ? GlintCoverage(point, face.min + innerRadius, innerRadius) : 0;
            const float light =
                std::max({height * kTopLight, rimCoverage * (kTopLight + kRimLight), glint * kGlintLight});
            // Without a lip the face fills the inner box, whose own coverage softens the edge
            // below; blending here too would let the shade into it.
            const Color top =
                Lerp(shade, Lerp(base, kLight, light * shine), lip == 0 ? 1 : Coverage(point, face, innerRadius));

            // The outline gets what the inner box leaves of the body, and the shadow only what the
            // body leaves, so the weights never sum to more than 1.
            const float inBody = Coverage(point, body, radius), inInner = Coverage(point, inner, innerRadius);
            const float inShadow = shadow > 0 ? Coverage(point, Lowered(body, shadow), radius) * (1 - inBody) : 0;
            const Vec4 sum = Premultiplied(top) * inInner + Premultiplied(edge) * (inBody - inInner) +
                             Premultiplied(Color::Black().WithAlpha(kShadowAlpha)) * inShadow;
            // Clear pixels take the colour of the edge, which filtering blends them with.
            const Color clear = (outline > 0 ? edge : top).WithAlpha(0);
            bitmap.At(x, y) = (sum.a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a} : clear).ToBytes();
        }
    }
    return bitmap;
}

}  // namespace Engine
