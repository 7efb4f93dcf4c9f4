// Smears the edges of the camera's picture, for a sense of speed. The middle, where the smear would be less than a
// pixel, is left as it is.
#pragma once

#include "framework/gameplay/PostProcessingEffectBase.h"

namespace ZurazUdez {

class RadialBlur : public PostProcessingEffectBase {
public:
    static void Describe(Schema<RadialBlur>& schema);

    std::string_view ShaderName() const override { return "FX/RadialBlur"; }
    const Engine::Material& OnRenderImage(const Camera& camera) override;
    Rect KeptArea(const Camera& camera) const override;

    float blurStrength = 2.2f;
    float blurWidth = 1;

private:
    float Reach() const;
};

}  // namespace ZurazUdez
