// Beside a camera, and while enabled, it redraws the camera's whole picture through a material. The picture is the
// material's "_MainTex" and its depth "_DepthTex". Several apply in the order in which they stand.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Material;

class ImageEffect : public Component {
public:
    // Asked for each picture.
    virtual const Material& OnRenderImage(const Camera& camera) = 0;
};

}  // namespace Engine
