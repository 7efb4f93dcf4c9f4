// Shows the arena's boundary in the camera's picture: a ring where a sphere meets the ground, and a tint beyond it.
#pragma once

#include "framework/gameplay/PostProcessingEffectBase.h"

namespace ZurazUdez {

class SphericalMask : public PostProcessingEffectBase {
public:
    static void Describe(Schema<SphericalMask>& schema);

    std::string_view ShaderName() const override { return "FX/SphericalMask"; }
    const Engine::Material& OnRenderImage(const Camera& camera) override;

    Vec3 spherePosition;
    Color ringColor, tintColor;
    float radius = 0.5f, softness = 0.5f, ringThickness = 1;
};

}  // namespace ZurazUdez
