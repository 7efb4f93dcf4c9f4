// A colour as a hue in degrees, a saturation and a value.
#pragma once

#include <fmt/format.h>

#include "engine/Vocabulary.h"
#include "engine/math/Color.h"

namespace Framework::inline Avatar {

struct HSVColor {
    // The result is opaque, whatever the colour was.
    static HSVColor FromColor(Color color) {
        const Vec3 hsv = color.ToHsv();
        return {hsv.x * 360, hsv.y, hsv.z};
    }
    static HSVColor FromRGBA(float r, float g, float b, float a) { return FromColor({r, g, b, a}); }

    // Black for a negative hue.
    Color ToColor() const { return (h < 0 ? Color::Black() : Color::FromHsv({h / 360, s, v})).WithAlpha(a); }
    std::string ToString() const { return fmt::format("h:{0} s:{1} v:{2}", h, s, v); }

    float h = 0, s = 0, v = 0, a = 1;
};

}  // namespace Framework::inline Avatar
