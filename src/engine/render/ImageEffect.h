// Beside a camera, and while enabled, it redraws the camera's whole picture through a material. The picture is the
// material's "_MainTex" and its depth "_DepthTex". Several apply in the order in which they stand.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Material;

class ImageEffect : public Component {
public:
    // Asked for each picture.
    virtual const Material& OnRenderImage(const Camera& camera) = 0;
    // Asked after it: a part of the picture, in shares of its size from the bottom left, that the material would leave
    // as it is. That part is copied, which costs far less than drawing it, and only the rest is drawn.
    virtual Rect KeptArea(const Camera&) const { return {}; }
};

}  // namespace Engine
