// Triangles, for drawing and for collision. A front face is clockwise seen from outside: its normal is
// Cross(b - a, c - a). Each list of vertex data is as long as `positions`, or empty for its default.
// Call Changed() after filling or editing the lists.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/GpuCopy.h"

namespace Engine {

// How a vertex answers light, so that paint, rubber and lamps can share one draw call. Both are 0..1.
struct Finish {
    float gloss = 0;
    // At 1 the colour shows as it is, whatever the light.
    float glow = 0;

    friend bool operator==(Finish, Finish) = default;
};

class Mesh {
public:
    static constexpr int kMaxBones = 32;

    // The one mesh that content can name is "Quad"; the rest come from models and generators.
    static std::shared_ptr<Mesh> LoadAsset(std::string_view name);
    // A unit square in the xy plane, facing -z, with its picture upright.
    static Mesh Quad();

    int VertexCount() const { return static_cast<int>(positions.size()); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    const Bounds& GetBounds() const { return bounds; }
    // Counts the calls of Changed().
    uint32_t Revision() const { return revision; }

    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // The corners go round clockwise.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    // Adds a moved and tinted copy of another mesh; a mirroring matrix keeps the faces outward.
    void Append(const Mesh& other, const Mat4& matrix = Mat4(1), Color tint = {});
    void Clear();
    // Measures the bounds and has the mesh uploaded again when it is next drawn.
    void Changed();

    std::vector<Vec3> positions;
    // Default: up.
    std::vector<Vec3> normals;
    // Default: white.
    std::vector<Color> colors;
    // (0, 0) is a picture's top left corner.
    std::vector<Vec2> uvs;
    std::vector<Finish> finishes;
    // The one bone of a SkinnedMeshRenderer that carries each vertex.
    std::vector<uint8_t> bones;
    std::vector<uint32_t> indices;

    GpuCopy gpu;

private:
    Bounds bounds;
    uint32_t revision = 0;
};

}  // namespace Engine
