// Text as characters that each have a size and a colour.
// Markup knows <color=#RRGGBB>, <size=14>, <size=80%>, their closing tags and <br>; anything else is shown as written.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

struct StyledCharacter {
    char32_t character;
    float scale = 1;  // of the label's font size
    std::optional<Color> color;
};

std::vector<StyledCharacter> ReadPlainText(std::string_view text);
std::vector<StyledCharacter> ReadMarkup(std::string_view text, float fontSize);
void MakeUpperCase(std::vector<StyledCharacter>& characters);

}  // namespace Engine
