// Breaks text into lines, shrinks it until it fits a box, and places its characters.
#pragma once

#include <span>

#include "engine/ui/Alignment.h"
#include "engine/ui/text/Markup.h"

namespace Engine {

class Font;

struct TextFormat {
    float size = 0;
    float minSize = 0;  // it shrinks no further
    float lineSpacing = 1;
    bool wrap = true;
    Alignment alignment = Alignment::Center;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

struct PlacedCharacter {
    char32_t character;
    Vec2 pen;  // on the baseline, from the box's bottom left corner
    float advance;
    float size;
    std::optional<Color> color;
};

struct TextLayout {
    // One for each character of the text, blanks too.
    std::vector<PlacedCharacter> characters;
    Vec2 extent;
    float size = 0;  // after shrinking
    // False when it overflows the box even at its least size, or a word had to be cut.
    bool fits = true;
};

// A character that the font lacks is shown as a question mark.
TextLayout LayOutText(Font& font, std::span<const StyledCharacter> text, const TextFormat& format, Vec2 box);
// The room that the text takes at its full size, in lines no wider than `maxWidth`.
Vec2 MeasureText(Font& font, std::span<const StyledCharacter> text, const TextFormat& format, float maxWidth);

}  // namespace Engine
