/*
 * Finds the source of a sprite by name and wraps it in a texture that is painted later. Suppliers
 * in code are asked first, then a picture description, then an SVG drawing. For the last two, the
 * size is worked out at once, since layouts need it, while the costly drawing waits in a painter
 * that captures its data by value. Textures loaded by name are built on the sprite of that name,
 * with repeating wrap.
 */
#include "engine/render/Sprite.h"

#include <sstream>

#include "engine/content/Schema.h"
#include "engine/core/Files.h"
#include "engine/render/Picture.h"

namespace Engine {
namespace {

const Registered<Sprite> registered;

// The numbers in an attribute of a drawing's root element; zeros where there are none.
Vec4 RootNumbers(std::string_view svg, std::string_view attribute) {
    // Without an <svg tag the start is clamped to the end of the text, so the root is empty and no
    // attribute is found.
    const size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string root = ReplaceAll(svg.substr(start, svg.find('>', start) - start), "\n", " ");
    // The leading space keeps "width" from matching the end of "stroke-width". It is also why
    // newlines were turned into spaces.
    const std::string opening = fmt::format(" {}=", attribute);
    const size_t found = root.find(opening);
    Vec4 numbers;
    if (found == root.npos) return numbers;
    std::istringstream text(root.substr(found + opening.size()));
    // Skips the opening quote. Reading then stops at the first thing that is not a number, so
    // width="64" fills only x.
    text.ignore();
    text >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    return numbers;
}

Vec2i StatedSize(std::string_view svg) {
    const Vec2 size(RootNumbers(svg, "width").x, RootNumbers(svg, "height").x);
    const Vec4 viewBox = RootNumbers(svg, "viewBox");
    // Width and height count only when both are positive. Otherwise viewBox="0 0 64 32" gives 64
    // by 32.
    return size.x > 0 && size.y > 0 ? size : Vec2(viewBox.z, viewBox.w);
}

Sprite FromSvg(const std::string& name) {
    const auto svg = std::make_shared<const std::string>(Resources::ReadBytes(name, Sprite::kExtension));
    const Vec2i size = StatedSize(*svg);
    if (size.x <= 0 || size.y <= 0) throw ContentError(name + ".svg states neither a size nor a viewBox");
    // Holds the text by shared pointer and touches no engine state but the log, which is what lets
    // it run on another thread. A drawing that fails becomes a blank bitmap of the stated size.
    const auto paint = [=] {
        std::optional<Bitmap> bitmap = Bitmap::FromSvg(*svg, size);
        if (!bitmap) Log::Error("{}.svg cannot be drawn", name);
        return bitmap ? std::move(*bitmap) : Bitmap(size);
    };
    const Vec4 border = RootNumbers(*svg, "data-border");
    auto texture = std::make_shared<Texture>(size, paint, Sampling{TextureFilter::Mipmaps});
    texture->LetPaintAhead();
    return {.texture = std::move(texture), .border = {border.x, border.y, border.z, border.w}, .svg = svg};
}

// Each node ends with a comma, so nesting leaves its mark: {size: [64, 32]} becomes
// "size:64,32,,,". Members are taken in the order the node gives them.
void Spell(const Node& node, std::string& text) {
    if (node.IsScalar()) text += node.Text();
    if (node.IsList()) {
        for (const Node& item : node.Items()) Spell(item, text);
    } else if (node.IsMap()) {
        for (const auto& [key, value] : node.Members()) Spell(value, text += key + ':');
    }
    text += ',';
}

// A baked picture goes by what its description says, so that equal ones share a file.
std::string BakedFileOf(const Node& picture) {
    std::string text;
    Spell(picture, text);
    // Any change to Spell or to the hash renames the baked files; a picture whose file is not
    // found is painted live.
    return fmt::format("Pictures/{:016x}.png", std::hash<std::string>{}(text));
}

// Its subject is not even loaded until the picture is drawn, and not then if the build has baked it.
Sprite FromPicture(const Node& picture) {
    const Vec2i size = ReadValueOr(picture["size"], Picture().size);
    const std::string bakedFile = BakedFileOf(picture);
    // A baked file that is absent or cannot be decoded falls through to painting. That builds
    // objects in the world and uses the Device, so this texture is not allowed to paint ahead.
    const auto paint = [=] {
        const std::optional<std::string> bytes = ReadFile(BakedFolder() / bakedFile);
        std::optional<Bitmap> baked = bytes ? Bitmap::Decode(*bytes) : std::nullopt;
        return baked ? std::move(*baked) : ReadValue<Picture>(picture).Paint();
    };
    return {.texture = std::make_shared<Texture>(size, paint, Sampling{TextureFilter::Mipmaps}),
            .bakedFile = bakedFile};
}

auto& Suppliers() {
    // Made on first call, because Supplier constants in other source files may be constructed
    // before this file's own globals.
    static std::vector<std::shared_ptr<Texture> (*)(std::string_view)> suppliers;
    return suppliers;
}

Sprite FromAnySource(const std::string& name) {
    for (const auto supply : Suppliers()) {
        if (std::shared_ptr<Texture> texture = supply(name)) return {.texture = std::move(texture)};
    }
    // Where a name has both a picture and a drawing, the picture wins.
    return Resources::Find(name, Picture::kExtension) ? FromPicture(Resources::Document(name, Picture::kExtension))
                                                      : FromSvg(name);
}

}  // namespace

Sprite::Supplier::Supplier(std::shared_ptr<Texture> (*supply)(std::string_view name)) {
    Suppliers().push_back(supply);
}

std::shared_ptr<Sprite> Sprite::LoadAsset(std::string_view name) {
    auto sprite = std::make_shared<Sprite>(FromAnySource(std::string(name)));
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept.
    sprite->name = name.substr(name.rfind('/') + 1);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::ReadInPlace(const Node& picture) {
    return std::make_shared<Sprite>(FromPicture(picture));
}

std::shared_ptr<Texture> Texture::LoadAsset(std::string_view name) {
    const std::shared_ptr<const Texture> source = Resources::Load<Sprite>(name)->texture;
    // A drawing is painted from its own text, which spares asking the sprite from another thread.
    Painter paint = source->paintsAnywhere ? source->painter : [source] { return source->CopyPixels(); };
    // A texture of its own, since the sprite's sampling does not repeat. When the painter is the
    // fallback, it keeps the source alive.
    auto texture = std::make_shared<Texture>(source->Size(), std::move(paint),
                                             Sampling{TextureFilter::Mipmaps, TextureWrap::Repeat});
    texture->paintsAnywhere = source->paintsAnywhere;
    return texture;
}

}  // namespace Engine
