/*
 * Reads colours from hex text, converts them to and from hue, saturation and value, and packs them
 * into bytes.
 */
#include "engine/math/Color.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    const bool hasAlpha = text.size() == std::string_view("#RRGGBBAA").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#RRGGBB").size())) return std::nullopt;
    uint32_t bits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return hasAlpha ? FromRgb(bits >> 8).WithAlpha((bits & 0xFF) / 255.f) : FromRgb(bits);
}

Color Color::FromHsv(Vec3 hsv) {
    const auto channel = [&](float offset) {
        // Hue 0 puts red at sector 5, where the clamp gives 0 and leaves full value, and green and
        // blue at 3 and 1, where it gives 1.
        const float sector = Repeat(offset + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

Vec3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Grey has no hue, and the divisions below would be by zero.
    if (chroma == 0) return {0, 0, value};
    const float sector = value == r ? (g - b) / chroma : value == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4;
    return {Repeat(sector / 6, 1), chroma / value, value};
}

glm::u8vec4 Color::ToBytes() const {
    // Conversion to bytes truncates, so the added half rounds: 0.5 gives 128.
    return glm::clamp(ToVec4(), 0.f, 1.f) * 255.f + 0.5f;
}

}  // namespace Engine
