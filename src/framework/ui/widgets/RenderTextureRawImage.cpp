/*
 * Gives the camera and the raw image one shared texture, made anew on each setup, so a resized
 * image needs another call.
 */
#include "framework/ui/widgets/RenderTextureRawImage.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Framework::inline UI {

const Registered<RenderTextureRawImage> registered;

void RenderTextureRawImage::Describe(Schema<RenderTextureRawImage>& schema) {
    schema.Field("TargetRawImage", &RenderTextureRawImage::targetRawImage);
}

void RenderTextureRawImage::SetTargetRawImage(RawImage* image) {
    targetRawImage = image;
    SetupRenderTexture();
}

void RenderTextureRawImage::SetupRenderTexture() {
    if (!targetRawImage) return;
    // A frame of 200 by 100 at scale factor 1.5 gives 300 by 150 pixels. The minimum of 1 keeps an
    // empty frame from dividing by zero below.
    const Vec2 size = glm::max(glm::round(targetRawImage->Frame().Size() * Canvas::ScaleFactor()), 1.f);
    Camera& camera = *CachedCamera();
    camera.targetTexture = std::make_shared<RenderTexture>(Vec2i(size));
    camera.aspect = size.x / size.y;
    targetRawImage->texture = camera.targetTexture;
}

}  // namespace Framework::inline UI
