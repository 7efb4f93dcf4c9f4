/*
 * Draws a label from a cache that is checked against the fields each time it is asked for, so
 * callers may set those freely. `Current` reads the characters, `PreferredWidth` and
 * `PreferredHeight` measure them, and `LaidOut` places them in a box. The painting helpers read
 * `cache->layout` directly, so `LaidOut` must have run before them, as `Paint` sees to.
 */
#include "engine/ui/Text.h"

#include "engine/ui/drawing/Brush.h"

namespace Engine {
namespace {

const Registered<Text> registered;

constexpr float kCaretBlinkSeconds = 1;
// In ems, from the pen.
const Rect kCaretArea{{-0.04f, -0.18f}, {0.04f, 0.88f}};

}  // namespace

void Text::Describe(Schema<Text>& schema) {
    schema.Inherit<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("size", &Text::fontSize)
        .Field("minScale", &Text::minScale)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("align", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("upperCase", &Text::upperCase)
        .Field("markup", &Text::markup)
        .Field("outline", &Text::outline)
        .Field("outlineColor", &Text::outlineColor)
        .Field("shadow", &Text::shadow)
        .Method("SetText", &Text::SetText);
}

void Text::SetNumber(int64_t number) {
    const fmt::format_int digits(number);
    SetText({digits.data(), digits.size()});
}

void Text::SetCaret(std::optional<size_t> index) {
    caret = index;
    caretMovedAt = Time::RealNow();
}

// Counts the characters whose middle lies left of the point, by x alone. With two of width 10, x =
// 12 passes the middle at 5 but not the one at 15, giving 1.
size_t Text::CaretNear(Vec2 localPoint) {
    const Rect area = Frame().LocalRect();
    return std::ranges::count_if(LaidOut(area.Size()).characters, [&](const PlacedCharacter& placed) {
        return area.min.x + placed.pen.x + placed.advance / 2 < localPoint.x;
    });
}

Text::Cache& Text::Current() {
    const float size = std::max(fontSize, 1.f);
    const Setting setting{
        {size, std::max(size * minScale, 1.f), lineSpacing, wrap, alignment}, font, upperCase, markup};
    // Replacing the whole cache also empties the measurements and the box, so nothing of the old
    // text or setting outlives it.
    if (!cache || cache->setting != setting || cache->text != text) {
        cache = Cache{text, setting, markup ? ReadMarkup(text, size) : ReadPlainText(text)};
        // After the tags are read, so that they are not changed too.
        if (upperCase) MakeUpperCase(cache->characters);
    }
    return *cache;
}

float Text::PreferredWidth() {
    Cache& current = Current();
    if (!current.width)
        current.width = MeasureText(Font::Get(font), current.characters, current.setting.format, kInfinity).x;
    return *current.width;
}

float Text::PreferredHeight(float width) {
    Cache& current = Current();
    // Holds one result, with the width in x and the height in y.
    if (!current.heightAtWidth || current.heightAtWidth->x != width) {
        current.heightAtWidth = {width,
                                 MeasureText(Font::Get(font), current.characters, current.setting.format, width).y};
    }
    return current.heightAtWidth->y;
}

const TextLayout& Text::LaidOut(Vec2 box) {
    Cache& current = Current();
    // A new cache has no box, which differs from every box, so the first call lays out.
    if (std::exchange(current.box, box) != box) {
        current.layout = LayOutText(Font::Get(font), current.characters, current.setting.format, box);
    }
    return current.layout;
}

void Text::Paint(Brush& brush, const Look& look) {
    const float size = LaidOut(look.area.Size()).size;
    const Vec2 origin = look.area.min - Vec2(0, look.sink);
    const Color rim = outlineColor.WithAlpha(outlineColor.a * look.color.a);
    if (shadow > 0) PaintCharacters(brush, origin - Vec2(0, shadow * size), rim, true);
    if (outline > 0) PaintCharacters(brush, origin, rim, true);
    PaintCharacters(brush, origin, look.color, false);
    if (caret) PaintCaret(brush, look.area, look.color);
}

void Text::PaintCharacters(Brush& brush, Vec2 origin, Color color, bool asOutline) {
    Font& face = Font::Get(font);
    const float density = brush.PixelsPerUnit();
    for (const PlacedCharacter& placed : cache->layout.characters) {
        if (placed.character <= U' ') continue;
        const float em = placed.size * density;
        // An outline of 0.05 at 8 pixels is 0.4 and would vanish in rounding, hence at least 1.
        const int rim = asOutline && outline > 0 ? std::max(RoundToInt(outline * em), 1) : 0;
        const AtlasPicture glyph = brush.GetAtlas().Glyph(face, placed.character, std::max(RoundToInt(em), 1), rim);
        const Vec2 corner =
            brush.Snapped(origin + placed.pen) + Vec2(glyph.offset.x, glyph.offset.y - glyph.size.y) / density;
        // A character's own colour replaces the label's but fades with it; rims ignore it.
        const Color own = placed.color && !asOutline ? placed.color->WithAlpha(placed.color->a * color.a) : color;
        brush.Draw(glyph, Rect::FromSize(corner, Vec2(glyph.size) / density), own);
    }
}

void Text::PaintCaret(Brush& brush, Rect area, Color color) {
    // `SetCaret` restarts the count, so a caret that just moved shows for half a second before it
    // first vanishes.
    if (Repeat(Time::RealNow() - caretMovedAt, kCaretBlinkSeconds) > kCaretBlinkSeconds / 2) return;
    const auto& characters = cache->layout.characters;
    const float size = cache->layout.size;
    // For an empty text, where no character gives a position.
    Vec2 pen(area.Size().x * Fractions(alignment).x, (area.Size().y - size * Font::Get(font).CapHeight()) / 2);
    if (*caret < characters.size()) {
        pen = characters[*caret].pen;
    } else if (!characters.empty()) {
        pen = characters.back().pen + Vec2(characters.back().advance, 0);
    }
    brush.Fill(Rect::FromSize(area.min + pen + kCaretArea.min * size, kCaretArea.Size() * size), color);
}

}  // namespace Engine
