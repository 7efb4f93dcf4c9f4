// A label. It wraps, and shrinks until it fits its rectangle. Setting the text costs only a copy: it is laid out when
// it is next drawn or measured. Tags are read only when `markup` is set, so never set that for outside text.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

class Text : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    Text() { raycastTarget = false; }

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value) { text = value; }
    void SetNumber(int64_t number);

    // Whether all of it lies inside its rectangle.
    bool Fits() { return LaidOut(Frame().Size()).fits; }
    // Shows a blinking caret before that character.
    void SetCaret(std::optional<size_t> index);
    // The gap between characters that is nearest to a point of its rectangle.
    size_t CaretNear(Vec2 localPoint);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Paint(Brush& brush, const Look& look) override;

    FontFace font = FontFace::Body;
    float fontSize = 28;
    // The fraction of its size that it may shrink to.
    float minScale = 0.5f;
    float lineSpacing = 1;
    Alignment alignment = Alignment::Center;
    bool wrap = true;
    bool upperCase = false;
    bool markup = false;
    // Fractions of the font's size. The shadow falls straight down, in the outline's colour.
    float outline = 0, shadow = 0;
    Color outlineColor = Color::Black();

private:
    // All that the layout depends on but the rectangle.
    struct Setting {
        TextFormat format;
        FontFace font;
        bool upperCase, markup;

        friend bool operator==(const Setting&, const Setting&) = default;
    };

    struct Cache {
        std::string text;
        Setting setting;
        std::vector<StyledCharacter> characters;
        std::optional<float> width;
        std::optional<Vec2> heightAtWidth, box;
        TextLayout layout;
    };

    Cache& Current();
    const TextLayout& LaidOut(Vec2 box);
    void PaintCharacters(Brush& brush, Vec2 origin, Color color, bool asOutline);
    void PaintCaret(Brush& brush, Rect area, Color color);

    std::string text;
    std::optional<Cache> cache;
    std::optional<size_t> caret;
    float caretMovedAt = 0;
};

}  // namespace Engine
