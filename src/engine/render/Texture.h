// A picture that can be drawn with. It is uploaded when first drawn, and one that is made from a painter is not even
// painted until then; once on the card, it lets go of its pixels and paints them again if they are asked for. Texture
// coordinates start at the top left corner.
#pragma once

#include <functional>
#include <future>

#include "engine/math/Bounds.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GpuCopy.h"

namespace Engine {

enum class TextureFilter { Nearest, Linear, Mipmaps };
enum class TextureWrap { Clamp, Repeat };

struct Sampling {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
};

// Pixels from `min` up to `max`.
struct PixelBox {
    Vec2i min, max;

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
};

class Texture {
public:
    using Painter = std::function<Bitmap()>;

    static constexpr std::string_view kExtension = ".svg";
    // The picture of the sprite of that name, repeating and with mipmaps.
    static std::shared_ptr<Texture> LoadAsset(std::string_view name);

    explicit Texture(Bitmap bitmap, Sampling sampling = {});
    // Painted already, and able to paint itself again.
    Texture(Bitmap bitmap, Painter painter, Sampling sampling = {});
    // `size` is what layouts go by; the painter may give more pixels or fewer.
    Texture(Vec2i size, Painter painter, Sampling sampling = {});
    virtual ~Texture();
    // A clear sheet that pictures are pasted on, without mipmaps. Only what is pasted is ever drawn, so only that is
    // uploaded, and a sheet holds no pixels of its own: what is pasted waits for the card, which then has the only
    // copy.
    static std::shared_ptr<Texture> Sheet(Vec2i size, Sampling sampling = {});

    // Its painter needs nothing of the main thread, as a drawing's does not, and so can paint ahead.
    void LetPaintAhead() { paintsAnywhere = true; }
    // Starts painting on a thread of its own, if it is yet to be painted and may paint ahead: for what is about to be
    // drawn. What asks for its pixels then waits for them.
    void PaintAhead() const;
    // Lets go of the paintings ahead that were started before the given frame and that nothing has asked for since: in
    // a run that stops drawing, what was painted for a frame that never came would otherwise be held for good.
    static void ForgetPaintingsAheadBefore(int64_t frame);

    Vec2i Size() const { return size; }
    Sampling GetSampling() const { return sampling; }
    bool IsSheet() const { return sheet; }
    // Nothing, of a sheet.
    const Bitmap& Pixels() const;
    // The same, without keeping what is painted for it.
    Bitmap CopyPixels() const;

    void SetPixels(Bitmap pixels);
    // Only what changes is uploaded again; of a texture with mipmaps, that is all of it.
    void Paste(Bitmap source, Vec2i corner);

    // What was pasted on a sheet, with its top left corner on the sheet.
    struct Piece {
        Bitmap pixels;
        Vec2i corner;
    };
    // For the backend: the box that holds the pixels changed since the last call; empty for none.
    PixelBox TakeChangedBox() const { return std::exchange(changed, {}); }
    // For the backend: what was pasted on a sheet since the last call.
    std::vector<Piece> TakePieces() const { return std::exchange(pieces, {}); }
    // For the backend, once all is uploaded: a texture that can paint its pixels again lets go of them.
    void ReleasePixels() const;

    GpuCopy gpu;

private:
    // The painting ahead, or what the painter gives now.
    Bitmap Paint() const;

    Vec2i size;
    Sampling sampling;
    Painter painter;
    mutable Bitmap bitmap;
    mutable bool painted = false;
    bool sheet = false;
    bool paintsAnywhere = false;
    mutable std::future<Bitmap> ahead;
    mutable PixelBox changed;
    mutable std::vector<Piece> pieces;
};

}  // namespace Engine
