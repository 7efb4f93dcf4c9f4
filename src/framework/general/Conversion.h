// Colours of four bytes (red, green, blue, alpha), and lists of them as plain bytes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace Framework::inline Utils {

using Color32 = glm::u8vec4;

namespace Conversion {

inline std::string Color32ListToByteArray(std::span<const Color32> colors) {
    std::string bytes;
    for (const Color32& color : colors) bytes.insert(bytes.end(), &color.r, &color.r + Color32::length());
    return bytes;
}

// Nothing when the last colour is cut short.
inline std::optional<std::vector<Color32>> Color32ListFromByteArray(std::string_view bytes) {
    if (bytes.size() % Color32::length() != 0) return std::nullopt;
    std::vector<Color32> colors;
    for (size_t i = 0; i < bytes.size(); i += Color32::length()) {
        colors.emplace_back(bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]);
    }
    return colors;
}

}  // namespace Conversion

}  // namespace Framework::inline Utils
