/*
 * Makes render textures that are marked as temporary, and reads pixels back through the shared
 * Device, passing on the factor to shrink by.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/Device.h"
#include "engine/scene/Shared.h"

namespace Engine {

std::shared_ptr<RenderTexture> RenderTexture::Temporary(Vec2i size) {
    auto texture = std::make_shared<RenderTexture>(size);
    texture->temporary = true;
    return texture;
}

Bitmap RenderTexture::ReadPixels(int shrink) const {
    return Shared<Device>().Read(*this, shrink);
}

}  // namespace Engine
