// A graded sky with clouds, stars and a sun or moon, as meshes of directions from the camera.
#pragma once

#include "engine/render/Mesh.h"

namespace Engine {

template <class T>
class Schema;

struct SkySettings {
    static void Describe(Schema<SkySettings>& schema);

    Color zenith = Color::FromRgb(0x2F8FEA);
    // Also the colour of the fog, and of everything below the horizon.
    Color horizon = Color::FromRgb(0xC9EEFA);
    // A band between the two, for sunsets; left clear, they blend directly.
    Color band = Color::Clear();
    int clouds = 18;
    Color cloudColor;
    int stars = 0;
    // The sun or moon; left clear, there is none.
    Color orbColor = Color::FromRgb(0xFFF6CF);
};

Mesh BuildSkyDome(const SkySettings& sky);
// Cards cut from the sheet Engine/Sky.
Mesh BuildSkyCards(const SkySettings& sky, Vec3 toSun);

}  // namespace Engine
