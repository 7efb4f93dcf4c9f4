// A texture that a camera or an image effect draws into. It is clear until something has.
#pragma once

#include "engine/render/Texture.h"

namespace Engine {

class RenderTexture : public Texture {
public:
    // For a picture that is drawn anew each frame, larger than it is shown so that its edges are smooth. The backend
    // gives it no more pixels than it can fill in time. Letting go of it releases it.
    static std::shared_ptr<RenderTexture> Temporary(Vec2i size);

    explicit RenderTexture(Vec2i size) : Texture(size, nullptr) {}

    bool IsTemporary() const { return temporary; }
    // See Device::Read.
    Bitmap ReadPixels(int shrink = 1) const;
    // Gives back the card's memory; it is clear again until something draws into it.
    void Release() const { gpu.resource.reset(); }

private:
    bool temporary = false;
};

}  // namespace Engine
