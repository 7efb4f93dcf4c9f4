// A typeface: the measures of its characters, in ems and so the same at every size, and their pictures.
#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/render/Bitmap.h"

namespace Engine {

// Body is for reading, Display for titles, buttons and numbers.
enum class FontFace { Body, Display };

// White, with the shape in its alpha.
struct GlyphPicture {
    Bitmap bitmap;
    // From the pen on the baseline to the bitmap's top left corner, in pixels, +y up.
    Vec2i offset;
};

class Font {
public:
    // The files are named in Resources/Engine/Fonts.include.yaml.
    static Font& Get(FontFace face);
    // The characters of the text that some face lacks, each once.
    static std::string MissingCharacters(std::string_view text);

    // Throws ContentError when the file is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    bool Has(char32_t character) const;
    float CapHeight() const { return capHeight; }
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);

    // With an outline, the picture is the character grown by that many pixels all round.
    GlyphPicture Paint(char32_t character, int pixelsPerEm, int outlinePixels);

private:
    struct Faces;

    float Width(std::u32string_view text) const;

    std::unique_ptr<Faces> faces;
    float capHeight = 0;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<uint64_t, float> kernings;
};

}  // namespace Engine
