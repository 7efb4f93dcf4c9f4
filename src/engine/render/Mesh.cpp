/*
 * Builds triangle meshes and keeps their bounds and revision in step with the vertex lists. Quad
 * and Clear end in Changed, which measures afresh, while Append only extends the bounds as it adds
 * vertices and so relies on their being current beforehand. AddTriangle and AddQuad touch nothing
 * but the indices.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Node.h"

namespace Engine {
namespace {

// Joins two lists of vertex data, either of which may be empty for its default.
template <class T>
void AppendData(std::vector<T>& to, size_t toCount, const std::vector<T>& from, size_t fromCount, T fallback) {
    if (to.empty() && from.empty()) return;
    // A list left at its default is first filled out for the old vertices, so that the new data
    // lines up: 4 vertices without data and 3 with it give 4 fallbacks, then 3 values.
    to.resize(toCount, fallback);
    to.insert(to.end(), from.begin(), from.end());
    to.resize(toCount + fromCount, fallback);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::LoadAsset(std::string_view name) {
    if (name != "Quad") throw ContentError("there is no mesh named '" + std::string(name) + "'");
    return std::make_shared<Mesh>(Quad());
}

Mesh Mesh::Quad() {
    Mesh quad;
    quad.positions = {{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}};
    quad.normals.assign(4, -kForward);
    quad.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad.AddQuad(0, 1, 2, 3);
    quad.Changed();
    return quad;
}

void Mesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, Color tint) {
    const size_t first = positions.size(), added = other.positions.size();
    AppendData(normals, first, other.normals, added, kUp);
    AppendData(colors, first, other.colors, added, Color::White());
    AppendData(uvs, first, other.uvs, added, Vec2(0));
    AppendData(finishes, first, other.finishes, added, Finish{});
    AppendData(bones, first, other.bones, added, uint8_t{0});

    for (Vec3 position : other.positions) {
        positions.push_back(TransformPoint(matrix, position));
        bounds.Include(positions.back());
    }
    if (!other.normals.empty()) {
        // The inverse transpose keeps normals at right angles to their surface under uneven
        // scaling, where the matrix itself would tilt them.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
        for (size_t i = first; i < normals.size(); ++i) normals[i] = Normalized(normalMatrix * normals[i]);
    }
    if (tint != Color::White()) {
        // The list is still empty here if neither mesh had colours, and the tint needs an entry
        // for each added vertex.
        colors.resize(positions.size());
        for (size_t i = first; i < colors.size(); ++i) colors[i] = colors[i] * tint;
    }

    // Mirroring reverses the winding, so the last two corners swap: with 4 vertices already here,
    // 0, 1, 2 becomes 4, 6, 5.
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    const auto offset = static_cast<uint32_t>(first);
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        AddTriangle(offset + other.indices[i], offset + other.indices[i + (mirrored ? 2 : 1)],
                    offset + other.indices[i + (mirrored ? 1 : 2)]);
    }
    ++revision;
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    finishes.clear();
    bones.clear();
    indices.clear();
    Changed();
}

void Mesh::Changed() {
    bounds = {};
    for (Vec3 position : positions) bounds.Include(position);
    ++revision;
}

}  // namespace Engine
