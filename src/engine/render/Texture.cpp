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
        bitmap = painter();
        painted = true;
    }
    return bitmap;
}

Bitmap Texture::CopyPixels() const {
    return painter && !painted ? painter() : bitmap;
}

void Texture::ReleasePixels() const {
    if (!painter || changedRows.x != changedRows.y) return;
    bitmap = {};
    painted = false;
}

void Texture::SetPixels(Bitmap pixels) {
    painter = nullptr;
    if (pixels.Size() != size) gpu.resource.reset();
    bitmap = std::move(pixels);
    size = bitmap.Size();
    changedRows = {0, size.y};
}

void Texture::Paste(const Bitmap& source, Vec2i corner) {
    Pixels();
    bitmap.Paste(source, corner);
    const Vec2i rows = glm::clamp(Vec2i(corner.y, corner.y + source.Height()), 0, bitmap.Height());
    const bool first = changedRows.x == changedRows.y;
    changedRows = first ? rows : Vec2i(std::min(changedRows.x, rows.x), std::max(changedRows.y, rows.y));
}

}  // namespace Engine
