// A scene's weather: its sun, ambient light, fog and sky. Cameras that draw to the screen or show the sky use the first
// that is active; with none, and for previews, they light their subject as in a studio.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sky.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Engine {

class Environment : public Component {
public:
    static void Describe(Schema<Environment>& schema);

    Lighting GetLighting() const;
    // The dome covers what lies above the horizon only: the picture is cleared to `sky.horizon` for the rest.
    void CollectSky(std::vector<DrawItem>& items);

    // Towards the sun.
    Vec3 sunDirection = Lighting().toSun;
    Color sunColor = Lighting().sun;
    Color skyLight = Lighting().skyLight;
    Color groundLight = Lighting().groundLight;
    // The fog has the colour of the sky's horizon.
    float fogStart = 140, fogEnd = 750;
    SkySettings sky;

private:
    Mesh dome, cards;
    std::optional<Material> domeMaterial, cardMaterial;
};

// A sun that can be turned and dimmed. While one is active it replaces the environment's, and shines along its +z.
class Light : public Component {
public:
    static void Describe(Schema<Light>& schema);

    Color color = Lighting().sun;
    float intensity = 1;
};

// Light from over the left shoulder of a camera that is turned so.
Lighting StudioLighting(Quat cameraRotation);

}  // namespace Engine
