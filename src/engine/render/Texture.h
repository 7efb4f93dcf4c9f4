// A picture that can be drawn with. It is uploaded when first drawn, and one that is made from a painter is not even
// painted until then. Texture coordinates start at the top left corner.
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
    // `size` is what layouts go by; the painter may give more pixels or fewer.
    Texture(Vec2i size, Painter painter, Sampling sampling = {});
    virtual ~Texture() = default;

    Vec2i Size() const { return size; }
    Sampling GetSampling() const { return sampling; }
    const Bitmap& Pixels() const;

    void SetPixels(Bitmap pixels);
    // Only the rows that change are uploaded again.
    void Paste(const Bitmap& source, Vec2i corner);

    // For the backend: the rows from x up to y that changed since the last call.
    Vec2i TakeChangedRows() const { return std::exchange(changedRows, {}); }

    GpuCopy gpu;

private:
    Vec2i size;
    Sampling sampling;
    mutable Painter painter;
    mutable Bitmap bitmap;
    mutable Vec2i changedRows;
};

}  // namespace Engine
