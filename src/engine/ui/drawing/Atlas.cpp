/*
 * Gathers small pictures on shared texture pages and gives large ones a texture of their own.
 * Requests look in a cache first, and on a miss paint a bitmap and hand it to Pack, or to Keep for
 * a pattern. While `preparing` is set, glyphs, plates and patterns come back empty, and Picture
 * only starts drawings on other threads or notes textures that are ready; Trim later packs what is
 * finished. Pictures hold plain pointers to the textures, so they must be asked for again after
 * Trim has emptied the atlas.
 */
#include "engine/ui/drawing/Atlas.h"

#include "engine/render/Sprite.h"
#include "engine/ui/text/Font.h"

namespace Engine {
namespace {

const Vec2i kPageSize{2048, 1024};
// Larger pictures get a texture of their own.
constexpr int kLargestPacked = 512;
constexpr int kLargestDrawing = 2048;
constexpr int kShelfStep = 8;
constexpr int64_t kPixelBudget = 24'000'000;

template <class Map>
AtlasPicture Cached(Map& cache, const typename Map::key_type& key, auto paint) {
    const auto found = cache.find(key);
    // An empty picture is stored too, so that something without pixels is not painted at each
    // request.
    return found != cache.end() ? found->second : cache.emplace(key, paint()).first->second;
}

// Repeats the outermost pixels, so that filtering never reaches a neighbour on the page.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap rimmed(bitmap.Size() + 2);
    for (int y = 0; y < rimmed.Height(); ++y) {
        for (int x = 0; x < rimmed.Width(); ++x) {
            rimmed.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.Width() - 1), std::clamp(y - 1, 0, bitmap.Height() - 1));
        }
    }
    return rimmed;
}

int DrawingWidth(const Sprite& sprite, float pixelsPerUnit) {
    const Vec2 size = sprite.Size();
    // The longer side stays within 2048 pixels: a sprite of 400 by 100 at 8 pixels a unit is drawn
    // at 5.12 instead, 2048 wide.
    return std::max(RoundToInt(size.x * std::min(pixelsPerUnit, kLargestDrawing / std::max(size.x, size.y))), 1);
}

Bitmap PaintDrawing(const std::string& svg, int width) {
    // A drawing that fails gives one pixel rather than an empty bitmap, so it still gets a place
    // and a texture.
    return Bitmap::FromSvg(svg, {width, 0}).value_or(Bitmap({1, 1}));
}

Bitmap PaintPattern(const std::string& svg, int width, float contrast) {
    Bitmap bitmap = PaintDrawing(svg, width);
    // Only the drawing's alpha counts: with a contrast of 0.2, opaque pixels become plain white
    // and clear ones white shaded by 0.8.
    for (Pixel& pixel : bitmap.Pixels()) pixel = Color::White().Shaded(1 - contrast * (1 - pixel.a / 255.f)).ToBytes();
    return bitmap;
}

}  // namespace

void Atlas::Trim() {
    int64_t pixels = 0;
    for (const auto& texture : textures) pixels += texture->Size().x * texture->Size().y;
    // A page has about 2.1 million pixels, so eleven stay within the budget. Emptying comes before
    // the packing below, which then fills the new pages.
    if (pixels > kPixelBudget || sceneChanged) {
        // What is being painted is not held on any page yet.
        auto stillPainting = std::move(painting);
        *this = {};
        painting = std::move(stillPainting);
    }
    // What is painted ahead goes on a page at once, so that its texture can be uploaded before it is first shown; a
    // picture with a texture of its own, one a trim, so that no frame uploads several.
    bool tookLarge = false;
    for (auto drawing = painting.begin(); drawing != painting.end();) {
        // A wait of zero only asks whether the thread is done, so the frame is not held up.
        if (drawing->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready ||
            (tookLarge && std::get<int>(drawing->first) > kLargestPacked)) {
            ++drawing;
            continue;
        }
        const auto& [svg, width] = drawing->first;
        // The lambda copies the key's parts because the entry is erased below, while a large
        // texture keeps the function.
        const AtlasPicture picture = Pack(drawing->second.get(), [svg, width] { return PaintDrawing(*svg, width); });
        tookLarge |= std::max(picture.size.x, picture.size.y) > kLargestPacked;
        drawings.emplace(drawing->first, picture);
        if (picture.texture) readyTextures.push_back(picture.texture);
        drawing = painting.erase(drawing);
    }
}

AtlasPicture Atlas::White() {
    if (!white) white = Pack(Bitmap({1, 1}, Color::White()));
    return *white;
}

AtlasPicture Atlas::Glyph(Font& font, char32_t character, int pixelsPerEm, int outlinePixels) {
    if (preparing) return {};
    return Cached(glyphs, {&font, character, pixelsPerEm, outlinePixels}, [&] {
        const GlyphPicture glyph = font.Paint(character, pixelsPerEm, outlinePixels);
        AtlasPicture picture = Pack(glyph.bitmap);
        // Set before the picture is cached, so that later hits carry the offset too.
        picture.offset = glyph.offset;
        return picture;
    });
}

AtlasPicture Atlas::Plate(const PlateRecipe& recipe) {
    if (preparing) return {};
    return Cached(plates, recipe, [&] { return Pack(recipe.Paint(), [recipe] { return recipe.Paint(); }); });
}

AtlasPicture Atlas::Picture(const Sprite& sprite, float pixelsPerUnit) {
    if (!sprite.svg) {
        if (preparing && sprite.texture) readyTextures.push_back(sprite.texture.get());
        return {sprite.texture.get(), sprite.uv, sprite.Size()};
    }
    const int width = DrawingWidth(sprite, pixelsPerUnit);
    const Drawing key{sprite.svg, width};
    const auto paint = [svg = sprite.svg, width] { return PaintDrawing(*svg, width); };
    if (preparing) {
        // One task for each drawing and width, however often it is asked for.
        if (!drawings.contains(key) && !painting.contains(key))
            painting.emplace(key, std::async(std::launch::async, paint));
        return {};
    }
    return Cached(drawings, key, [&] {
        const auto painted = painting.find(key);
        if (painted == painting.end()) return Pack(paint(), paint);
        // Waits if the thread is still painting. The entry is then removed, so that Trim does not
        // pack the same drawing again.
        Bitmap bitmap = painted->second.get();
        painting.erase(painted);
        return Pack(std::move(bitmap), paint);
    });
}

AtlasPicture Atlas::Pattern(const Sprite& sprite, float pixelsPerUnit, float contrast) {
    if (preparing) return {};
    if (!sprite.svg) return White();
    const int width = DrawingWidth(sprite, pixelsPerUnit);
    return Cached(patterns, {{sprite.svg, width}, contrast}, [&] {
        const auto paint = [svg = sprite.svg, width, contrast] { return PaintPattern(*svg, width, contrast); };
        // Repeating wraps around a whole texture, which a region of a shared page cannot do.
        return Keep(std::make_shared<Texture>(paint(), paint, Sampling{.wrap = TextureWrap::Repeat}));
    });
}

AtlasPicture Atlas::Pack(Bitmap bitmap, std::function<Bitmap()> paintAgain) {
    if (bitmap.IsEmpty()) return {};
    const bool opaque = std::ranges::all_of(bitmap.Pixels(), [](const Pixel& pixel) { return pixel.a == UINT8_MAX; });
    if (std::max(bitmap.Width(), bitmap.Height()) > kLargestPacked) {
        AtlasPicture picture = Keep(paintAgain ? std::make_shared<Texture>(std::move(bitmap), std::move(paintAgain))
                                               : std::make_shared<Texture>(std::move(bitmap)));
        picture.opaque = opaque;
        return picture;
    }

    Bitmap rimmed = WithRim(bitmap);
    Shelf& shelf = ShelfFor(rimmed.Size());
    // Skips the rim: a bitmap of 62 by 30 takes 64 by 32 on the page, and on a shelf that is free
    // from x = 100 its picture begins at 101.
    const Vec2 corner = shelf.next + 1, page = kPageSize;
    const int width = rimmed.Width();
    shelf.page->Paste(std::move(rimmed), shelf.next);
    shelf.next.x += width;
    return {shelf.page, Rect::FromSize(corner / page, Vec2(bitmap.Size()) / page), bitmap.Size(), {}, opaque};
}

AtlasPicture Atlas::Keep(std::shared_ptr<Texture> texture) {
    textures.push_back(texture);
    return {texture.get(), {{0, 0}, {1, 1}}, texture->Size()};
}

Atlas::Shelf& Atlas::ShelfFor(Vec2i size) {
    for (Shelf& shelf : shelves) {
        // A rimmed picture 20 high takes a shelf of 24 or 32 but not one of 40, which would leave
        // too much of the page empty.
        const bool snug = shelf.height >= size.y && shelf.height < size.y * 3 / 2 + kShelfStep;
        if (snug && shelf.next.x + size.x <= kPageSize.x) return shelf;
    }
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    // Without shelves the top is the page's full height, so the test below fails and back() is not
    // called on an empty list.
    const int top = shelves.empty() ? kPageSize.y : shelves.back().next.y + shelves.back().height;
    if (top + height <= kPageSize.y) return shelves.emplace_back(Shelf{shelves.back().page, {0, top}, height});

    textures.push_back(Texture::Sheet(kPageSize));
    return shelves.emplace_back(Shelf{textures.back().get(), {0, 0}, height});
}

}  // namespace Engine
