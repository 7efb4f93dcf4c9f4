/*
 * Turns a string into styled characters. The reader keeps one stack for sizes and one for colours;
 * an opening tag pushes, a closing tag pops, and text takes the values on top. The two stacks are
 * independent, so their tags may overlap without nesting.
 */
#include "engine/ui/text/Markup.h"

#include "engine/core/Strings.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {
namespace {

class MarkupReader {
public:
    explicit MarkupReader(float fontSize) : fontSize(fontSize) {}

    void AddText(std::string_view text) {
        for (const char32_t character : DecodeUtf8(text)) {
            characters.push_back({character, scales.back(), colors.back()});
        }
    }

    // False when it is no tag.
    bool AddTag(std::string_view tag) {
        constexpr std::string_view kColor = "color=", kSize = "size=";
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(scales);
        if (tag.starts_with(kColor)) return Open(colors, Color::FromHex(tag.substr(kColor.size())));
        if (tag.starts_with(kSize)) return Open(scales, ParseScale(tag.substr(kSize.size())));
        if (tag == "br") AddText("\n");
        return tag == "br";
    }

    std::vector<StyledCharacter> characters;

private:
    static bool Open(auto& stack, const auto& value) {
        // A value that could not be parsed changes nothing, and its tag ends up as visible text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    static bool Close(auto& stack) {
        // The bottom entry is the label's own style and must stay, for AddText reads the top
        // without checking.
        if (stack.size() == 1) return false;
        stack.pop_back();
        return true;
    }

    std::optional<float> ParseScale(std::string_view text) const {
        const bool percent = text.ends_with('%');
        const auto number = ParseNumber<float>(text.substr(0, text.size() - percent));
        if (!number || *number <= 0) return std::nullopt;
        // In a label of size 20, "14" gives 0.7 and "80%" gives 0.8. An enclosing size tag has no
        // influence.
        return *number / (percent ? 100 : fontSize);
    }

    float fontSize;
    std::vector<float> scales{1};
    std::vector<std::optional<Color>> colors{std::nullopt};
};

}  // namespace

std::vector<StyledCharacter> ReadPlainText(std::string_view text) {
    // The font size matters to tags alone, and none are read here.
    MarkupReader reader(1);
    reader.AddText(text);
    return std::move(reader.characters);
}

std::vector<StyledCharacter> ReadMarkup(std::string_view text, float fontSize) {
    MarkupReader reader(fontSize);
    while (!text.empty()) {
        const size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && reader.AddTag(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1, so a '<' that opened no tag is consumed as text and the loop
        // always advances.
        const std::string_view run = text.substr(0, text.find('<', 1));
        reader.AddText(run);
        text.remove_prefix(run.size());
    }
    return std::move(reader.characters);
}

void MakeUpperCase(std::vector<StyledCharacter>& characters) {
    for (StyledCharacter& styled : characters) {
        // One character in, one out: the first of the result is kept, so styles stay with their
        // characters.
        styled.character = DecodeUtf8(ToUpper(EncodeUtf8({&styled.character, 1}))).front();
    }
}

}  // namespace Engine
