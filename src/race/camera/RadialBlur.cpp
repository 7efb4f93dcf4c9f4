#include "race/camera/RadialBlur.h"

#include "engine/render/Camera.h"

namespace ZurazUdez {
namespace {

const Registered<RadialBlur> registered;

// A pixel's samples lie along a stride towards the middle: its offset from the middle, in shares of the picture,
// times the square of that offset's length, times this and the blur's strength and width.
constexpr float kStridePerStrength = 0.035f;
// Pixels: where a pixel's samples span less, the blur would change nothing that shows.
constexpr float kLeastSmear = 1;

}  // namespace

void RadialBlur::Describe(Schema<RadialBlur>& schema) {
    schema.Inherit<PostProcessingEffectBase>();
    schema.Field("blurStrength", &RadialBlur::blurStrength).Field("blurWidth", &RadialBlur::blurWidth);
}

const Material& RadialBlur::OnRenderImage(const Camera&) {
    Material().SetFloat("_Reach", Reach());
    return Material();
}

// The three samples span two strides. At the corner of a centred square of half side t pixels, on a picture of w by h
// pixels, that is 2 t^3 (1/w^2 + 1/h^2) times the reach, in pixels along each axis, and less everywhere inside.
Rect RadialBlur::KeptArea(const Camera& camera) const {
    const Vec2 size = camera.PixelSize();
    const float reach = Reach();
    if (reach <= 0) return {Vec2(0), Vec2(1)};
    const float half = std::cbrt(kLeastSmear / (2 * reach * (1 / (size.x * size.x) + 1 / (size.y * size.y))));
    const Vec2 extent = glm::min(Vec2(half) / size, Vec2(0.5f));
    return {Vec2(0.5f) - extent, Vec2(0.5f) + extent};
}

float RadialBlur::Reach() const {
    return blurStrength * blurWidth * kStridePerStrength;
}

}  // namespace ZurazUdez
