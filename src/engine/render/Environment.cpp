/*
 * Supplies the light and the sky that cameras draw with. GetLighting is worked out afresh on each
 * call, with an enabled Light overriding the sun, while CollectSky builds its meshes and materials
 * once and then only hands out pointers to them. StudioLighting serves cameras that have no
 * environment.
 */
#include "engine/render/Environment.h"

#include "engine/render/Texture.h"

namespace Engine {
namespace {

// After all that is solid, which saves the pixels it covers, and before all that is see-through.
constexpr int kDomeOrder = 1000, kCardOrder = -1000;

const Registered<Environment, Light> registered;

}  // namespace

void SkySettings::Describe(Schema<SkySettings>& schema) {
    schema.Field("zenith", &SkySettings::zenith).Field("horizon", &SkySettings::horizon);
    schema.Field("band", &SkySettings::band).Field("orbColor", &SkySettings::orbColor);
    schema.Field("clouds", &SkySettings::clouds).Field("cloudColor", &SkySettings::cloudColor);
    schema.Field("stars", &SkySettings::stars);
}

void Environment::Describe(Schema<Environment>& schema) {
    schema.Field("sunDirection", &Environment::sunDirection).Field("sunColor", &Environment::sunColor);
    schema.Field("skyLight", &Environment::skyLight).Field("groundLight", &Environment::groundLight);
    schema.Field("fogStart", &Environment::fogStart).Field("fogEnd", &Environment::fogEnd);
    schema.Field("sky", &Environment::sky);
}

Lighting Environment::GetLighting() const {
    Lighting lighting{Normalized(sunDirection), sunColor, skyLight, groundLight, sky.horizon, fogStart, fogEnd};
    if (const Light* light = FindComponent<Light>(); light && light->IsEnabled()) {
        // Negated, because the light shines along its forward axis while toSun points back at the
        // source.
        lighting.toSun = -light->Pose().Forward();
        lighting.sun = light->color.Shaded(light->intensity);
    }
    return lighting;
}

void Environment::CollectSky(std::vector<DrawItem>& items) {
    // Built on the first call and kept, so later changes to sky or sunDirection do not reach these
    // meshes.
    if (!domeMaterial) {
        dome = BuildSkyDome(sky);
        cards = BuildSkyCards(sky, Normalized(sunDirection));
        domeMaterial.emplace(Shader::Find("Sky")).state.order = kDomeOrder;
        // A copy of the dome's material, which then gets its own blending, order and texture; the
        // dome's stays as it was.
        cardMaterial = domeMaterial;
        cardMaterial->state.blend = Blend::Alpha;
        cardMaterial->state.order = kCardOrder;
        cardMaterial->SetTexture(Resources::Load<Texture>("Engine/Sky"));
    }
    // The items point into this component, so it must outlive their drawing.
    items.push_back({&dome, &*domeMaterial});
    items.push_back({&cards, &*cardMaterial});
}

void Light::Describe(Schema<Light>& schema) {
    schema.Field("color", &Light::color).Field("intensity", &Light::intensity);
}

Lighting StudioLighting(Quat cameraRotation) {
    // To the left, above and behind in the camera's own axes, as it looks along +z. The rotation
    // makes the light follow the camera, and fields not named below keep Lighting's defaults.
    const Vec3 overShoulder = Normalized(Vec3(-0.5f, 0.55f, -0.7f));
    return {.toSun = cameraRotation * overShoulder, .groundLight{0.66f, 0.58f, 0.68f}};
}

}  // namespace Engine
