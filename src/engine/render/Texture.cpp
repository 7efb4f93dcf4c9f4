#include "engine/render/Texture.h"

namespace Engine {

Texture::Texture(Bitmap bitmap, Sampling sampling)
    : size(bitmap.Size()), sampling(sampling), bitmap(std::move(bitmap)) {}

Texture::Texture(Vec2i size, Painter painter, Sampling sampling)
    : size(size), sampling(sampling), painter(std::move(painter)) {}

const Bitmap& Texture::Pixels() const {
    if (painter) bitmap = std::exchange(painter, nullptr)();
    return bitmap;
}

void Texture::SetPixels(Bitmap pixels) {
    painter = nullptr;
    if (pixels.Size() != bitmap.Size()) gpu.resource.reset();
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
