// The interface's pictures, painted when first shown at the size they are shown, and packed onto a few large textures
// so that a whole screen takes a few draw calls.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <tuple>

#include "engine/math/Bounds.h"
#include "engine/ui/drawing/Plate.h"

namespace Engine {

class Font;
class Texture;
struct Sprite;

// Valid until the atlas is next trimmed.
struct AtlasPicture {
    const Texture* texture = nullptr;
    Rect uv;
    Vec2i size;
    Vec2i offset;  // of a glyph; see GlyphPicture
    // Whether every pixel of it is opaque, so that it hides what lies beneath it.
    bool opaque = false;
};

class Atlas {
public:
    // Forgets everything once too much has gathered, or after a scene change, whose pictures differ. Call between
    // frames.
    void Trim();
    // While it prepares, drawings that are not painted yet start painting on threads of their own, and every
    // picture is given as empty. Each goes on a page at the first trim after it is done.
    void SetPreparing(bool on) { preparing = on; }
    // The textures of what was prepared, and of what has been painted ahead since the last call: they can go to the
    // card before they are first drawn. Valid until the next trim.
    std::vector<const Texture*> TakeReadyTextures() { return std::exchange(readyTextures, {}); }
    bool IsPainting() const { return !painting.empty(); }
    void OnSceneChange() { sceneChanged = true; }

    AtlasPicture White();
    AtlasPicture Glyph(Font& font, char32_t character, int pixelsPerEm, int outlinePixels);
    AtlasPicture Plate(const PlateRecipe& recipe);
    // A drawing is painted anew with that many pixels to each of its units; any other sprite is given as it is.
    AtlasPicture Picture(const Sprite& sprite, float pixelsPerUnit);
    // A repeating, opaque grey texture: white where the drawing is, and darker by `contrast` around it.
    AtlasPicture Pattern(const Sprite& sprite, float pixelsPerUnit, float contrast);

private:
    struct Shelf {
        Texture* page;
        Vec2i next;
        int height;
    };
    // Holding the source keeps its address from being used for another.
    using Drawing = std::tuple<std::shared_ptr<const std::string>, int>;

    // A picture too large for a page gets a texture of its own, which can let go of its pixels if it is told how to
    // paint them again.
    AtlasPicture Pack(Bitmap bitmap, std::function<Bitmap()> paintAgain = nullptr);
    AtlasPicture Keep(std::shared_ptr<Texture> texture);
    Shelf& ShelfFor(Vec2i size);

    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<Shelf> shelves;
    std::optional<AtlasPicture> white;
    std::map<std::tuple<const Font*, char32_t, int, int>, AtlasPicture> glyphs;
    std::map<PlateRecipe, AtlasPicture> plates;
    std::map<Drawing, AtlasPicture> drawings;
    std::map<std::pair<Drawing, float>, AtlasPicture> patterns;
    std::map<Drawing, std::future<Bitmap>> painting;
    std::vector<const Texture*> readyTextures;
    bool preparing = false;
    bool sceneChanged = false;
};

}  // namespace Engine
