/*
 * Measures characters at one large size and paints them at the size asked for. Get opens a
 * typeface on first use and keeps it; advances and kernings are cached in ems as they are
 * requested. Paint renders a character, trims the surface to its visible pixels and, for an
 * outline, grows the shape. Pictures are not cached here, so each call to Paint renders anew.
 */
#include "engine/ui/text/Font.h"

#include <SDL_ttf.h>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Shared.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {
namespace {

// Large, so that whole pixels measure finely enough.
constexpr int kMeasuringSize = 1000;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_ttf counts its initialisations, so each typeface can hold its own.
struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

struct LoadedFonts {
    // Elements of a map do not move, so references handed out by Font::Get stay valid as more
    // faces are added.
    std::map<FontFace, Font> byFace;
};

Face Open(const std::filesystem::path& file) {
    Face face(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
    if (!face) throw ContentError(fmt::format("cannot open the font {}", file.string()));
    // Hinting would fit the outlines to whole pixels, and the measures would no longer scale
    // evenly to other sizes.
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    // The pitch is in bytes and the pixels are 32 bits wide, with alpha in the top eight.
    return static_cast<const uint32_t*>(surface.pixels)[y * surface.pitch / sizeof(uint32_t) + x] >> 24;
}

// `pen` is where the character's origin lies on the surface.
GlyphPicture Trimmed(const SDL_Surface& surface, Vec2i pen) {
    // Starts inside out: if no pixel is visible, `max` stays at -1 and the picture is empty.
    Vec2i min(surface.w, surface.h), max(-1);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    if (max.x < 0) return {};

    // A clear rim keeps the edges smooth when the picture is turned or scaled.
    const Vec2i corner = min - 1;
    // Columns 5 to 9 need five pixels and a rim on either side: 9 - 5 + 3 = 7.
    Bitmap bitmap(max - min + 3, Color::White().WithAlpha(0));
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) bitmap.At(x - corner.x, y - corner.y).a = AlphaAt(surface, x, y);
    }
    // Surface rows run downward and the offset upward, hence the swapped operands for y.
    return {std::move(bitmap), {corner.x - pen.x, pen.y - corner.y}};
}

// Each pixel spreads as a disc; a faint one, which lies partly outside the shape, spreads that much less.
GlyphPicture Grown(const GlyphPicture& glyph, int radius) {
    const int side = 2 * radius + 1;
    std::vector<int> reach(side * side);
    for (int i = 0; i < side * side; ++i) {
        // How much alpha arrives at each place of the disc. With a radius of 2 it is 510 in the
        // centre, 255 one pixel away, 0 at two and negative beyond, where only a strong source
        // still shows.
        reach[i] = RoundToInt((radius - Length(Vec2(i % side - radius, i / side - radius))) * 255);
    }

    const Bitmap& source = glyph.bitmap;
    Bitmap grown(source.Size() + 2 * radius, Color::White().WithAlpha(0));
    // The rim from Trimmed is clear, so it can be skipped, and the four neighbours read below
    // always exist.
    for (int y = 1; y < source.Height() - 1; ++y) {
        for (int x = 1; x < source.Width() - 1; ++x) {
            const int alpha = source.At(x, y).a;
            if (alpha == 0) continue;
            // Surrounded by solid pixels, this one only fills itself, which saves the loop over
            // the disc; the pixels at the edge make the outline.
            if (std::min({source.At(x - 1, y).a, source.At(x + 1, y).a, source.At(x, y - 1).a,
                          source.At(x, y + 1).a}) == 255) {
                grown.At(x + radius, y + radius).a = 255;
                continue;
            }
            for (int row = 0; row < side; ++row) {
                for (int column = 0; column < side; ++column) {
                    uint8_t& target = grown.At(x + column, y + row).a;
                    // The old value is the lower bound, so overlapping discs keep the strongest
                    // alpha instead of adding up.
                    target = std::clamp<int>(reach[row * side + column] + alpha, target, 255);
                }
            }
        }
    }
    // The bitmap gained `radius` pixels on every side, so its corner moves left and up.
    return {std::move(grown), glyph.offset + Vec2i(-radius, radius)};
}

}  // namespace

// Two faces on one file: Paint changes the size of its own, while the measuring one must stay at
// kMeasuringSize.
struct Font::Faces {
    explicit Faces(const std::filesystem::path& file) : measuring(Open(file)), painting(Open(file)) {}

    // Declared first, so that it is initialised before the faces open and shuts down after they
    // close.
    Library library;
    Face measuring, painting;
};

Font& Font::Get(FontFace face) {
    auto& fonts = Shared<LoadedFonts>().byFace;
    if (const auto found = fonts.find(face); found != fonts.end()) return found->second;
    const Node list = Resources::Document("Engine/Fonts", kIncludeExtension);
    return fonts.try_emplace(face, list.Required(EnumName(face)).Text()).first->second;
}

std::string Font::MissingCharacters(std::string_view text) {
    std::u32string missing;
    for (const char32_t character : DecodeUtf8(text)) {
        // A line break is handled by the layout and needs no glyph.
        const bool known =
            character == U'\n' || (Get(FontFace::Body).Has(character) && Get(FontFace::Display).Has(character));
        if (!known && missing.find(character) == std::u32string::npos) missing += character;
    }
    return EncodeUtf8(missing);
}

Font::Font(const std::filesystem::path& file) : faces(std::make_unique<Faces>(file)) {
    // The top of a flat capital, above the baseline: 700 at the measuring size is 0.7 em.
    int top = 0;
    TTF_GlyphMetrics32(faces->measuring.get(), U'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight = static_cast<float>(top) / kMeasuringSize;
}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(faces->measuring.get(), character);
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(faces->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
}

// The library applies modern kerning tables only to whole texts, so the pair is measured between two bars.
// The joiner keeps it from becoming a ligature.
float Font::Kerning(char32_t left, char32_t right) {
    // Both code points fit in one key, the left in the upper half, so that the order of the pair
    // matters.
    const auto [entry, isNew] = kernings.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) {
        constexpr char32_t kNonJoiner = 0x200C;
        const std::u32string pair{U'|', left, kNonJoiner, right, U'|'};
        // What remains is the kerning: 1.8 for the whole, less 0.5 for the bars and 0.7 for each
        // character, gives -0.1.
        entry->second = Width(pair) - Width(U"||") - Advance(left) - Advance(right);
    }
    return entry->second;
}

float Font::Width(std::u32string_view text) const {
    int width = 0;
    TTF_SizeUTF8(faces->measuring.get(), EncodeUtf8(text).c_str(), &width, nullptr);
    return static_cast<float>(width) / kMeasuringSize;
}

GlyphPicture Font::Paint(char32_t character, int pixelsPerEm, int outlinePixels) {
    TTF_Font* face = faces->painting.get();
    TTF_SetFontSize(face, pixelsPerEm);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    const Surface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // Ink that starts left of the origin or rises above the ascent enlarges the surface, which
    // moves the pen right or down on it.
    GlyphPicture glyph = Trimmed(*surface, {std::max(-left, 0), std::max(TTF_FontAscent(face), top)});
    return outlinePixels > 0 && !glyph.bitmap.IsEmpty() ? Grown(glyph, outlinePixels) : glyph;
}

}  // namespace Engine
