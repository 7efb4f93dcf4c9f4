// A colour with straight alpha, each channel 0..1. White unless told otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

namespace Engine {

// Channels are not clamped until ToBytes, so Shaded with a factor above 1 can hold values beyond 1
// until then.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // 0xRRGGBB.
    static constexpr Color FromRgb(uint32_t rgb) { return FromBytes(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF); }
    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);
    // Hue, saturation and value, each 0..1.
    static Color FromHsv(Vec3 hsv);

    // Drops alpha, so a round trip through FromHsv comes back opaque.
    Vec3 ToHsv() const;
    glm::u8vec4 ToBytes() const;
    Vec4 ToVec4() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Brighter or darker, with the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    // Tints channel by channel, alpha included: White() changes nothing.
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Exact, so colours that differ by rounding are not equal.
    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}
// Red, green and blue blend without regard to alpha. White towards Clear() passes through grey,
// 0.5 in every channel at t = 0.5; to fade without darkening, blend towards the same colour's
// WithAlpha(0).
constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

}  // namespace Engine
