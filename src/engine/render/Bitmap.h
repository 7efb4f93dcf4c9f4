// A picture in memory: RGBA bytes with straight alpha, the top row first.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

using Pixel = glm::u8vec4;

class Bitmap {
public:
    // A PNG or JPEG file's bytes; nothing when they are neither, or state a longer side than that.
    static std::optional<Bitmap> Decode(std::string_view bytes, uint32_t longestSide = 16'384);
    // Drawn to fit `size` in its own proportions; a 0 is left open, and (0, 0) gives the size that the text states.
    static std::optional<Bitmap> FromSvg(std::string_view text, Vec2i size = {});

    // In rows from the top left, each centred in the room that the largest needs. There must be one at least.
    static Bitmap Tiled(std::span<const Bitmap> cells, int columns, Color background = Color::Clear());

    Bitmap() = default;
    explicit Bitmap(Vec2i size, Color fill = Color::Clear());

    Vec2i Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    bool IsEmpty() const { return pixels.empty(); }

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[y * size.x + x]; }
    Color ColorAt(int x, int y) const;
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    // Replaces the pixels under `source`, whose top left corner goes to `corner`. What falls outside is dropped.
    void Paste(const Bitmap& source, Vec2i corner);
    // Each pixel is the mean of a square of `factor` by `factor`.
    Bitmap Shrunk(int factor) const;

    std::string EncodePng() const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

private:
    Vec2i size;
    std::vector<Pixel> pixels;
};

}  // namespace Engine
