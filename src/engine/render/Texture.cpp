/*
 * Decides when a texture's pixels exist. A painter runs on first demand, or earlier on its own
 * thread through PaintAhead, and ReleasePixels drops the result once it can be painted again.
 * SetPixels and Paste record what changed, for the backend to collect and upload. A list shared by
 * all textures tracks the paintings ahead, so that unclaimed ones can be let go.
 */
#include "engine/render/Texture.h"

#include "engine/scene/Time.h"

namespace Engine {
namespace {

// The textures that are painting ahead, or have painted what nothing has asked for yet, with the frame they began in.
struct PaintingAhead {
    const Texture* texture;
    int64_t frame;
};

std::vector<PaintingAhead>& PaintingsAhead() {
    static std::vector<PaintingAhead> paintings;
    return paintings;
}

}  // namespace

Texture::Texture(Bitmap bitmap, Sampling sampling)
    : size(bitmap.Size()), sampling(sampling), bitmap(std::move(bitmap)) {}

Texture::Texture(Bitmap bitmap, Painter painter, Sampling sampling)
    : size(bitmap.Size()), sampling(sampling), painter(std::move(painter)), bitmap(std::move(bitmap)), painted(true) {}

Texture::Texture(Vec2i size, Painter painter, Sampling sampling)
    : size(size), sampling(sampling), painter(std::move(painter)) {}

Texture::~Texture() {
    // The list holds plain pointers, so a texture must leave it before it goes. A painting still
    // running is then waited for when `ahead` is destroyed.
    std::erase_if(PaintingsAhead(), [this](const PaintingAhead& painting) { return painting.texture == this; });
}

const Bitmap& Texture::Pixels() const {
    if (painter && !painted) {
        bitmap = Paint();
        painted = true;
    }
    return bitmap;
}

void Texture::PaintAhead() const {
    if (!paintsAnywhere || !painter || painted || ahead.valid()) return;
    // The async policy starts the work at once instead of putting it off until the result is asked
    // for. The thread gets its own copy of the painter.
    ahead = std::async(std::launch::async, painter);
    PaintingsAhead().push_back({this, Time::Frame()});
}

void Texture::ForgetPaintingsAheadBefore(int64_t frame) {
    std::erase_if(PaintingsAhead(), [frame](const PaintingAhead& painting) {
        // A future that has been read is no longer valid, so this painting was claimed and only
        // its entry is left over.
        if (!painting.texture->ahead.valid()) return true;
        if (painting.frame >= frame) return false;
        painting.texture->ahead.wait();
        // The texture counts as unpainted again, and its painter runs afresh if the pixels are
        // wanted later.
        painting.texture->ahead = {};
        return true;
    });
}

Bitmap Texture::Paint() const {
    return ahead.valid() ? ahead.get() : painter();
}

std::shared_ptr<Texture> Texture::Sheet(Vec2i size, Sampling sampling) {
    // An empty bitmap would make the size zero, so the sheet's size is set afterwards.
    auto sheet = std::make_shared<Texture>(Bitmap(), sampling);
    sheet->size = size;
    sheet->sheet = true;
    return sheet;
}

Bitmap Texture::CopyPixels() const {
    // Uses up a painting ahead if there is one, and leaves `painted` unset, so a later Pixels
    // paints again.
    return painter && !painted ? Paint() : bitmap;
}

void Texture::ReleasePixels() const {
    // Pixels with no painter could not be had again, and changes not yet collected are still to be
    // uploaded.
    if (!painter || !changed.IsEmpty()) return;
    bitmap = {};
    painted = false;
}

void Texture::SetPixels(Bitmap pixels) {
    if (ahead.valid()) ahead.wait();
    ahead = {};
    // Without this, Pixels would paint over what was just set.
    painter = nullptr;
    sheet = false;
    pieces.clear();
    // A copy on the card of another size cannot be reused; at the same size it is kept and filled
    // again.
    if (pixels.Size() != size) gpu.resource.reset();
    bitmap = std::move(pixels);
    size = bitmap.Size();
    changed = {{0, 0}, size};
}

void Texture::Paste(Bitmap source, Vec2i corner) {
    if (sheet) {
        if (!source.IsEmpty()) pieces.push_back({std::move(source), corner});
        return;
    }
    // Paints first if need be, as a later painting would wipe out what is pasted.
    Pixels();
    bitmap.Paste(source, corner);
    // Only the part that lands on the texture counts: a 10 by 10 source at (-4, 0) marks (0, 0) to
    // (6, 10).
    const PixelBox box{glm::clamp(corner, Vec2i(0), bitmap.Size()),
                       glm::clamp(corner + source.Size(), Vec2i(0), bitmap.Size())};
    if (box.IsEmpty()) return;
    // An empty box is replaced rather than joined, since its zero corner would stretch the result
    // to the top left.
    changed = changed.IsEmpty() ? box : PixelBox{glm::min(changed.min, box.min), glm::max(changed.max, box.max)};
}

}  // namespace Engine
