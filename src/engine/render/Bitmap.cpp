/*
 * Decodes, edits and encodes pictures held as rows of RGBA pixels without gaps. Decode() reads the
 * size from the file's header before it lets SDL_image load anything, and Adopt() converts
 * whatever was loaded into this layout. Tiled() builds its sheet with Paste(), and SavePng()
 * writes what EncodePng() returns. Failures come back as an empty optional, an empty string or
 * false.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <fstream>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes over `loaded` and frees it on every path; null, as from a failed load, gives no bitmap.
std::optional<Bitmap> Adopt(SDL_Surface* loaded) {
    const Surface original(loaded, SDL_FreeSurface);
    if (!original) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
    Bitmap bitmap({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        // Copied row by row, because a surface's rows may be padded to a pitch wider than their
        // pixels.
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    rgba->w * sizeof(Pixel));
    }
    return bitmap;
}

// The bytes 01 2C give 300. Reading past the end yields fewer bytes or 0 instead of failing, which
// the header checks rely on for files cut short.
uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
    uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), length)) value = value << 8 | byte;
    return value;
}

// The decoders take the memory for whatever size a header states, however small the file is.
uint32_t LongerPngSide(std::string_view bytes) {
    const bool hasHeader = bytes.substr(std::min<size_t>(12, bytes.size())).starts_with("IHDR");
    return hasHeader ? std::max(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)) : UINT32_MAX;
}

uint32_t LongerJpegSide(std::string_view bytes) {
    // Steps from segment to segment, starting after the two bytes that open the file. A stored
    // length counts its own two bytes but not the marker's, hence the added 2. Past the end the
    // first byte reads as 0, which ends the loop.
    for (size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = BigEndian(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        const bool isTableOrNote =
            marker == 0xC4 || marker == 0xDB || marker == 0xDD || (marker >= 0xE0 && marker < 0xFF);
        if (startsFrame) return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        if (!isTableOrNote) break;
    }
    // With no frame header found, the side counts as the largest possible, so Decode() refuses the
    // file under any smaller limit.
    return UINT32_MAX;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, uint32_t longestSide) {
    const Stream stream = Open(bytes);
    if (!stream) return std::nullopt;
    // The format checks put the stream back where it was, so it can be tested twice and then
    // loaded.
    if (IMG_isPNG(stream.get()) && LongerPngSide(bytes) <= longestSide) return Adopt(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get()) && LongerJpegSide(bytes) <= longestSide) return Adopt(IMG_LoadJPG_RW(stream.get()));
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view text, Vec2i size) {
    const Stream stream = Open(text);
    return stream ? Adopt(IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y)) : std::nullopt;
}

Bitmap::Bitmap(Vec2i size, Color fill) : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill.ToBytes()) {}

Color Bitmap::ColorAt(int x, int y) const {
    const Pixel pixel = At(x, y);
    return Color::FromBytes(pixel.r, pixel.g, pixel.b, pixel.a);
}

void Bitmap::Paste(const Bitmap& source, Vec2i corner) {
    // Clips to this bitmap: with a corner at x = -2, copying starts at x = 0 here and at column 2
    // of the source.
    const Vec2i from = glm::max(corner, Vec2i(0)), to = glm::min(corner + source.size, size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) At(x, y) = source.At(x - corner.x, y - corner.y);
    }
}

Bitmap Bitmap::Tiled(std::span<const Bitmap> cells, int columns, Color background) {
    const int count = static_cast<int>(cells.size());
    // No more columns than cells, but at least one, so that the division below holds for an empty
    // list. Five cells in up to 3 columns take (5 + 2) / 3 = 2 rows. The caller's `columns` must
    // be at least 1.
    columns = std::clamp(count, 1, columns);
    Vec2i room;
    for (const Bitmap& cell : cells) room = glm::max(room, cell.Size());

    Bitmap sheet(room * Vec2i(columns, (count + columns - 1) / columns), background);
    for (int i = 0; i < count; ++i) {
        Bitmap cell = cells[i];
        for (Pixel& pixel : cell.Pixels()) {
            const Color color = Color::FromBytes(pixel.r, pixel.g, pixel.b);
            // Paste() overwrites without blending, so the cell is blended with the background
            // beforehand. On a clear background the pixels keep their own alpha.
            if (background.a > 0) pixel = Lerp(background, color, pixel.a / 255.f).ToBytes();
        }
        sheet.Paste(cell, room * Vec2i(i % columns, i / columns) + (room - cell.Size()) / 2);
    }
    return sheet;
}

Bitmap Bitmap::Shrunk(int factor) const {
    // Rows and columns left over by the division are dropped.
    Bitmap small(size / factor);
    for (int y = 0; y < small.Height(); ++y) {
        for (int x = 0; x < small.Width(); ++x) {
            // Weighted by alpha, or the colour of clear pixels would darken the edges.
            glm::ivec4 sum;
            for (int i = 0; i < factor * factor; ++i) {
                const glm::ivec4 pixel = At(x * factor + i % factor, y * factor + i / factor);
                sum += glm::ivec4(glm::ivec3(pixel) * pixel.a, pixel.a);
            }
            // One opaque red pixel among three clear ones stays fully red, with alpha 255 / 4 =
            // 63. A wholly clear block is skipped, since its alpha sum would be a division by
            // zero.
            if (sum.a > 0) small.At(x, y) = Pixel(glm::ivec3(sum) / sum.a, sum.a / (factor * factor));
        }
    }
    return small;
}

std::string Bitmap::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), size.x, size.y, 32,
                                                             size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // Room for a picture that does not compress at all.
    constexpr size_t kHeadroom = 4096;
    std::string bytes(pixels.size() * (sizeof(Pixel) + 2) + kHeadroom, '\0');
    const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    // The stream's position after saving is the length of the PNG; the rest of the buffer is cut
    // off.
    bytes.resize(SDL_RWtell(stream.get()));
    return bytes;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    const std::string bytes = EncodePng();
    // The file is opened only once encoding has succeeded, so a failed encoding leaves an existing
    // file untouched. Flushing brings late write errors into the result.
    return !bytes.empty() && std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush();
}

}  // namespace Engine
