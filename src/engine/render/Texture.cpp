#include "engine/render/Texture.h"

namespace Engine {

Texture::Texture(Bitmap bitmap, Sampling sampling)
    : size(bitmap.Size()), sampling(sampling), bitmap(std::move(bitmap)) {}

Texture::Texture(Bitmap bitmap, Painter painter, Sampling sampling)
    : size(bitmap.Size()), sampling(sampling), painter(std::move(painter)), bitmap(std::move(bitmap)), painted(true) {}

Texture::Texture(Vec2i size, Painter painter, Sampling sampling)
    : size(size), sampling(sampling), painter(std::move(painter)) {}

const Bitmap& Texture::Pixels() const {
    if (painter && !painted) {
        bitmap = Paint();
        painted = true;
    }
    return bitmap;
}

void Texture::PaintAhead() const {
    if (!paintsAnywhere || !painter || painted || ahead.valid()) return;
    ahead = std::async(std::launch::async, painter);
}

Bitmap Texture::Paint() const {
    return ahead.valid() ? ahead.get() : painter();
}

std::shared_ptr<Texture> Texture::Sheet(Vec2i size, Sampling sampling) {
    auto sheet = std::make_shared<Texture>(Bitmap(), sampling);
    sheet->size = size;
    sheet->sheet = true;
    return sheet;
}

Bitmap Texture::CopyPixels() const {
    return painter && !painted ? Paint() : bitmap;
}

void Texture::ReleasePixels() const {
    if (!painter || !changed.IsEmpty()) return;
    bitmap = {};
    painted = false;
}

void Texture::SetPixels(Bitmap pixels) {
    if (ahead.valid()) ahead.wait();
    ahead = {};
    painter = nullptr;
    sheet = false;
    pieces.clear();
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
    Pixels();
    bitmap.Paste(source, corner);
    const PixelBox box{glm::clamp(corner, Vec2i(0), bitmap.Size()),
                       glm::clamp(corner + source.Size(), Vec2i(0), bitmap.Size())};
    if (box.IsEmpty()) return;
    changed = changed.IsEmpty() ? box : PixelBox{glm::min(changed.min, box.min), glm::max(changed.max, box.max)};
}

}  // namespace Engine
