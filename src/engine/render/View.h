// What the backend is told about a picture to draw: where it is seen from, how it is lit, and each thing in it.
#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/math/Rotation.h"

namespace Engine {

class DrawList;
class Material;
class Mesh;

// A surface shows its own colour where sun and ambient light add up to white.
struct Lighting {
    Vec3 toSun = Normalized(Vec3(-0.45f, 0.75f, -0.5f));
    Color sun{0.44f, 0.35f, 0.17f};
    // The ambient light on faces that look up, and down.
    Color skyLight{0.68f, 0.72f, 0.87f};
    Color groundLight{0.62f, 0.55f, 0.63f};
    Color fog;
    float fogStart = 1e6f, fogEnd = 2e6f;
};

struct View {
    Vec3 Right() const { return glm::transpose(worldToCamera)[0]; }
    Vec3 Up() const { return glm::transpose(worldToCamera)[1]; }
    Mat4 WorldToClip() const { return projection * worldToCamera; }

    // Camera space looks down -z, as OpenGL's projections expect.
    Mat4 worldToCamera{1}, projection{1};
    Vec3 position;
    float nearPlane = 0, farPlane = 1;
    Lighting lighting;
    // Seconds, for shaders that move.
    float time = 0;
    // Models are shown in their highest detail.
    bool isCloseUp = false;
};

inline Mat4 WorldToCamera(Vec3 position, Quat rotation) {
    return glm::inverse(Compose(position, rotation, {1, 1, -1}));
}

// A mesh with its material, or else a flat list. All of it must last until the picture is drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const DrawList* list = nullptr;
    Mat4 toWorld{1};
    // For a skinned mesh, in place of `toWorld`.
    std::span<const Mat4> bonesToWorld;
    float distance = 0;
};

struct DrawStatistics {
    int triangles = 0, drawCalls = 0;
};

}  // namespace Engine
