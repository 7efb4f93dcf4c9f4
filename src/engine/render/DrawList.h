// Flat, textured and coloured triangles, drawn in the order given: a canvas's picture for one frame.
// On the screen, positions are pixels from the bottom left corner; in the world, they lie in an object's xy plane.
// Either winding is drawn. Neighbours of one style share a draw call.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace Engine {

class Texture;

struct DrawVertex {
    Vec2 position, uv;
    glm::u8vec4 color{255};
};

enum class DrawEffect { Normal, Additive, Greyscale };

// The textures must last until the list has been drawn.
struct DrawStyle {
    // None for plain colour.
    const Texture* texture = nullptr;
    // On the screen only.
    std::optional<Rect> clip;
    DrawEffect effect = DrawEffect::Normal;
    // What is drawn takes the alpha of this texture's part `maskUv`, stretched over `maskArea`.
    const Texture* mask = nullptr;
    Rect maskArea, maskUv{{0, 0}, {1, 1}};

    friend bool operator==(const DrawStyle&, const DrawStyle&) = default;
};

class DrawList {
public:
    struct Batch {
        DrawStyle style;
        uint32_t firstIndex = 0, indexCount = 0;
    };

    // Keeps the memory for the next frame.
    void Clear();
    // `triangles` count from the first of `corners`.
    void Add(const DrawStyle& style, std::span<const DrawVertex> corners, std::span<const uint32_t> triangles);
    // A convex polygon, such as a quad, with its corners in order.
    void AddPolygon(const DrawStyle& style, std::span<const DrawVertex> corners);
    // The picture's part `uv`, upright.
    void AddRect(const DrawStyle& style, Rect area, Color color = {}, Rect uv = {{0, 0}, {1, 1}});

    bool IsEmpty() const { return indices.empty(); }
    std::span<const DrawVertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

    // Whether its first triangles hide the whole target, which then need not be cleared before it is drawn.
    bool coversTarget = false;

private:
    // Answers the index of the first corner.
    uint32_t Extend(const DrawStyle& style, std::span<const DrawVertex> corners, size_t indexCount);

    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace Engine
