// The drawing backend: it puts meshes and flat lists into render textures, and knows nothing of scenes.
// Made on first use as Shared<Device>(); where the program has opened no window, it opens an unseen one.
#pragma once

#include <memory>
#include <optional>

#include "engine/math/Bounds.h"
#include "engine/render/Bitmap.h"
#include "engine/render/View.h"

namespace Engine {

class RenderTexture;
class Texture;

struct Clearing {
    std::optional<Color> color;
    bool depth = false;
};

class Device {
public:
    // Throws DisplayError when there is no OpenGL ES 3.
    Device();
    ~Device();

    // Draws the items in the order given. Textures that are yet to be painted may use the device to do so. Where the
    // rasteriser has threads of its own, they start on the first items while the rest are still being submitted.
    void Draw(const RenderTexture& target, const View& view, Clearing clearing, std::span<const DrawItem> items);
    // Positions are the target's pixels.
    void DrawFlat(const RenderTexture& target, const DrawList& list);
    // Covers the target with the material. A source becomes its "_MainTex", with its depth as "_DepthTex"; the area
    // kept, in shares of the target from its bottom left, is copied from the source instead of being drawn.
    void Cover(const RenderTexture& target, const View& view, const Material& material,
               const RenderTexture* source = nullptr, Rect kept = {});

    // Puts the texture, or what has changed of it, on the card now, rather than when it is first drawn: ahead of the
    // first draw of the frame that uses it.
    void Upload(const Texture& texture);
    // The same for the textures of a list.
    void Upload(const DrawList& list);
    // Each pixel is the mean of a square of `shrink` by `shrink`, as Bitmap::Shrunk makes it.
    Bitmap Read(const RenderTexture& texture, int shrink = 1);
    // Copies the texture to the window, ready for its swap.
    void Present(const RenderTexture& texture);
    // Returns when all that was asked for has been drawn.
    void Finish();
    // Ends a period of drawing, and takes off the card the textures that nothing drew in the last `periods` of them.
    // One that is drawn again is uploaded again, and painted anew if it had let go of its pixels.
    void DropTexturesUndrawnFor(int periods);

    // It starts on, except where the rasteriser is software.
    bool multisampling = false;
    DrawStatistics statistics;

private:
    class Backend;
    std::unique_ptr<Backend> backend;
};

}  // namespace Engine
