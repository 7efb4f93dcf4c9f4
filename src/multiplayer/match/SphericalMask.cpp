/*
 * Copies the effect's current fields into its material each time OnRenderImage is called, and
 * hands the material back for drawing. ClipToWorld supplies the matrix that ties the picture to
 * the world. No value is cached here, so a changed field counts from the next call.
 */
#include "multiplayer/match/SphericalMask.h"

#include "engine/render/Camera.h"

namespace ZurazUdez {
namespace {

const Registered<SphericalMask> registered;

// Takes a point of the picture to the point of the world that it shows one unit in front of the camera.
Mat4 ClipToWorld(const Camera& camera) {
    const Vec3 center = camera.ViewportToWorldPoint({0.5f, 0.5f, 1});
    // Half the picture's height at a distance of one unit. A field of view of 90 degrees gives tan
    // 45 = 1, and an aspect of 1.5 then makes the half width 1.5. The depth scale of 0 keeps the
    // result on that plane.
    const float halfHeight = std::tan(ToRadians(camera.fieldOfView / 2));
    return Compose(center, camera.Pose().Rotation(), {halfHeight * camera.Aspect(), halfHeight, 0});
}

}  // namespace

void SphericalMask::Describe(Schema<SphericalMask>& schema) {
    schema.Inherit<PostProcessingEffectBase>()
        .Field("spherePosition", &SphericalMask::spherePosition)
        .Field("ringColor", &SphericalMask::ringColor)
        .Field("tintColor", &SphericalMask::tintColor)
        .Field("radius", &SphericalMask::radius)
        .Field("softness", &SphericalMask::softness)
        .Field("ringThickness", &SphericalMask::ringThickness);
}

const Material& SphericalMask::OnRenderImage(const Camera& camera) {
    Engine::Material& material = Material();
    material.SetMatrix("_ClipToWorld", ClipToWorld(camera));
    material.SetVector("_Position", Vec4(spherePosition, 0));
    material.SetColor("_RingColor", ringColor);
    material.SetColor("_TintColor", tintColor);
    material.SetFloat("_Radius", radius);
    material.SetFloat("_Softness", softness);
    material.SetFloat("_RingThickness", ringThickness);
    return material;
}

}  // namespace ZurazUdez
