// A picture that can be drawn with. It is uploaded when first drawn, and one that is made from a painter is not even
// painted until then; once on the card, it lets go of its pixels and paints them again if they are asked for. Texture
// coordinates start at the top left corner.
#pragma once

#include <functional>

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
    virtual ~Texture() = default;

    Vec2i Size() const { return size; }
    Sampling GetSampling() const { return sampling; }
    const Bitmap& Pixels() const;
    // The same, without keeping what is painted for it.
    Bitmap CopyPixels() const;

    void SetPixels(Bitmap pixels);
    // Only the rows that change are uploaded again.
    void Paste(const Bitmap& source, Vec2i corner);

    // For the backend: the rows from x up to y that changed since the last call.
    Vec2i TakeChangedRows() const { return std::exchange(changedRows, {}); }
    // For the backend, once all rows are uploaded: a texture that can paint its pixels again lets go of them.
    void ReleasePixels() const;

    GpuCopy gpu;

private:
    Vec2i size;
    Sampling sampling;
    Painter painter;
    mutable Bitmap bitmap;
    mutable bool painted = false;
    mutable Vec2i changedRows;
};

}  // namespace Engine
