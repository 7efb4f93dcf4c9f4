/*
 * Breaks styled text into lines and places each character in a box. Measure turns characters into
 * pieces in ems, Break gathers them into lines, and LayOutText repeats Break at smaller sizes
 * until the text fits or the minimum is reached. As pieces do not depend on the label's size, they
 * are measured once. MeasureText takes the same path at the full size, without shrinking.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Font.h"

namespace Engine {
namespace {

// In ems. Capitals are centred in their line, which is what the eye expects of a label.
constexpr float kLineHeight = 1.12f;
constexpr float kShrinkStep = 0.94f;
// Keeps a text that was measured from missing its own box by a rounding error.
constexpr float kSlack = 0.01f;

// Measured in ems of the label's size.
struct Piece {
    char32_t character;
    float advance, scale;
};

// A range of pieces, `end` excluded. The width leaves out blanks at the end; the scale is that of
// the largest visible character.
struct Line {
    size_t begin = 0, end = 0;
    float width = 0, scale = 0;
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 extent;
    bool cutsWord = false;
};

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\n';
}

// Gives exactly one piece per character, since LayOutText uses the same index for a piece and for
// its colour.
std::vector<Piece> Measure(Font& font, std::span<const StyledCharacter> text) {
    std::vector<Piece> pieces;
    pieces.reserve(text.size());
    for (const StyledCharacter& styled : text) {
        if (styled.character == U'\n') {
            pieces.push_back({U'\n', 0, styled.scale});
            continue;
        }
        // Other control characters become spaces, and what the font lacks is shown as a question
        // mark.
        const char32_t character = styled.character < U' '      ? U' '
                                   : font.Has(styled.character) ? styled.character
                                                                : U'?';
        if (!pieces.empty() && !IsBlank(pieces.back().character) && !IsBlank(character)) {
            // Kerning belongs to the gap after the left character, so it is added to that one's
            // advance.
            pieces.back().advance += font.Kerning(pieces.back().character, character) * styled.scale;
        }
        pieces.push_back({character, font.Advance(character) * styled.scale, styled.scale});
    }
    return pieces;
}

// Where the line that starts at `begin` ends. The blanks at a break stay with the line before it.
size_t LineEnd(std::span<const Piece> pieces, size_t begin, float maxWidth, bool& cutsWord) {
    size_t lastBreak = begin;
    float width = 0;
    for (size_t at = begin; at < pieces.size(); ++at) {
        const char32_t character = pieces[at].character;
        if (character == U'\n') return at + 1;
        width += pieces[at].advance;
        // Spaces may hang over the edge. The first piece is accepted however wide it is, or the
        // line would be empty and Break would never end.
        if (character != U' ' && width > maxWidth && at > begin) {
            // Without a break in this line, the word itself is split here, and the caller hears of
            // it.
            cutsWord |= lastBreak == begin;
            return lastBreak == begin ? at : lastBreak;
        }
        // A hyphen allows a break after it only when it follows a visible character, so the minus
        // in "-5" stays with its number.
        if (character == U' ' || (character == U'-' && at > begin && !IsBlank(pieces[at - 1].character)))
            lastBreak = at + 1;
    }
    return pieces.size();
}

Paragraph Break(std::span<const Piece> pieces, const TextFormat& format, float maxWidth) {
    Paragraph paragraph;
    for (size_t begin = 0; begin < pieces.size();) {
        // Without wrapping, only line breaks end a line.
        Line line{begin, LineEnd(pieces, begin, format.wrap ? maxWidth : kInfinity, paragraph.cutsWord)};
        float pen = 0;
        for (const Piece& piece : pieces.subspan(begin, line.end - begin)) {
            pen += piece.advance;
            if (IsBlank(piece.character)) continue;
            line.width = pen;
            line.scale = std::max(line.scale, piece.scale);
        }
        // A line of blanks has no visible character to set its height, so its first piece does.
        if (line.scale == 0) line.scale = pieces[begin].scale;
        paragraph.extent.x = std::max(paragraph.extent.x, line.width);
        paragraph.extent.y += line.scale * kLineHeight * (begin == 0 ? 1 : format.lineSpacing);
        paragraph.lines.push_back(line);
        begin = line.end;
    }
    return paragraph;
}

}  // namespace

TextLayout LayOutText(Font& font, std::span<const StyledCharacter> text, const TextFormat& format, Vec2 box) {
    const std::vector<Piece> pieces = Measure(font, text);
    TextLayout layout{.size = format.size};
    Paragraph paragraph;
    while (true) {
        // Break works in ems, so the box is divided by the size being tried.
        paragraph = Break(pieces, format, (box.x + kSlack) / layout.size);
        layout.extent = paragraph.extent * layout.size;
        // A split word counts as not fitting, so the text shrinks before words are cut.
        layout.fits =
            pieces.empty() || (!paragraph.cutsWord && glm::all(glm::lessThanEqual(layout.extent, box + kSlack)));
        if (layout.fits || layout.size <= format.minSize) break;
        // From 20 the sizes go to 18 and 16. Rounding down makes sure that each step is smaller.
        layout.size = std::max(std::floor(layout.size * kShrinkStep), format.minSize);
    }

    const Vec2 place = Fractions(format.alignment);
    // Starts at the top edge of the text: in a box 100 high, centred text of height 40 starts at
    // 30 + 40 = 70. Each line then lowers it.
    float bottom = (box.y - layout.extent.y) * place.y + layout.extent.y;
    layout.characters.reserve(pieces.size());
    for (const Line& line : paragraph.lines) {
        const float em = line.scale * layout.size;
        bottom -= em * kLineHeight * (line.begin == 0 ? 1 : format.lineSpacing);
        // With an em of 20 and capitals of 0.7 em, the baseline lies 20 * (1.12 - 0.7) / 2 = 4.2
        // above the bottom of the line.
        Vec2 pen((box.x - line.width * layout.size) * place.x, bottom + em * (kLineHeight - font.CapHeight()) / 2);
        for (size_t at = line.begin; at < line.end; ++at) {
            const float advance = pieces[at].advance * layout.size;
            layout.characters.push_back(
                {pieces[at].character, pen, advance, pieces[at].scale * layout.size, text[at].color});
            pen.x += advance;
        }
    }
    return layout;
}

Vec2 MeasureText(Font& font, std::span<const StyledCharacter> text, const TextFormat& format, float maxWidth) {
    return Break(Measure(font, text), format, (maxWidth + kSlack) / format.size).extent * format.size;
}

}  // namespace Engine
