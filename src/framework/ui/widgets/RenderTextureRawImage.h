// Shows what the camera on its object sees in a raw image, at that image's size in pixels.
#pragma once

#include "engine/ui/RawImage.h"
#include "framework/general/OptimizedGameObject.h"

namespace Framework::inline UI {

class RenderTextureRawImage : public OptimizedGameObject {
public:
    static void Describe(Schema<RenderTextureRawImage>& schema);

    RawImage* TargetRawImage() const { return targetRawImage; }
    void SetTargetRawImage(RawImage* image);
    void SetupRenderTexture();

private:
    void OnStart() override { SetupRenderTexture(); }

    Ref<RawImage> targetRawImage;
};

}  // namespace Framework::inline UI
