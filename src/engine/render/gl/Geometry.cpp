/*
 * Interleaves meshes into packed vertices, sends them or flat draw lists to OpenGL buffers, and
 * records the layout in a vertex array. A mesh goes through Pack and is sent again only when its
 * revision differs from the one held; a draw list is sent on every call. The GL calls act on
 * whatever is bound, so binding comes before filling and pointing.
 */
#include "engine/render/gl/Geometry.h"

namespace Engine::Gl {
namespace {

// The locations in Shaders/Vertex.glsl.
enum class Attribute { Position, Normal, Color, Uv, Surface };

// The defaults stand in for what a mesh lacks: a normal along +Y and white. Pack's vector
// value-initialises its elements, so uv and surface start at zero.
struct PackedVertex {
    Vec3 position;
    glm::i8vec4 normal{0, 127, 0, 0};
    glm::u8vec4 color{255};
    Vec2 uv;
    // Gloss, glow, bone.
    glm::u8vec4 surface;
};

std::vector<PackedVertex> Pack(const Mesh& mesh) {
    std::vector<PackedVertex> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        PackedVertex& vertex = vertices[i];
        vertex.position = mesh.positions[i];
        // Components must lie in -1..1 to fit a signed byte. The fraction is cut: 0.5 becomes 63
        // and reaches the shader as 63/127.
        if (i < mesh.normals.size()) vertex.normal = Vec4(mesh.normals[i] * 127.f, 0);
        if (i < mesh.colors.size()) vertex.color = mesh.colors[i].ToBytes();
        if (i < mesh.uvs.size()) vertex.uv = mesh.uvs[i];
        if (i < mesh.finishes.size())
            vertex.surface = Color{mesh.finishes[i].gloss, mesh.finishes[i].glow, 0}.ToBytes();
        // Must follow the finish, which assigns all four bytes. The attribute is normalised, so
        // bone 3 reaches the shader as 3/255.
        if (i < mesh.bones.size()) vertex.surface.z = mesh.bones[i];
    }
    return vertices;
}

template <class Vertex>
void Point(Attribute attribute, int components, GLenum type, size_t offset) {
    const auto location = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

template <class Range>
void Fill(GLenum buffer, const Range& data, GLenum usage) {
    glBufferData(buffer, static_cast<GLsizeiptr>(std::span(data).size_bytes()), data.data(), usage);
}

}  // namespace

Geometry::Geometry(const std::shared_ptr<const Context>& context) : GpuObject(context) {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    // The vertex array keeps this binding, but not that of GL_ARRAY_BUFFER, which is why uploads
    // bind only the latter again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

Geometry::~Geometry() {
    if (!IsAlive()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Geometry::Bind(const Mesh& mesh) {
    glBindVertexArray(vertexArray);
    if (revision == mesh.Revision()) return;
    const bool first = !std::exchange(revision, mesh.Revision());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Fill(GL_ARRAY_BUFFER, Pack(mesh), first ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, first ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    // glBufferData replaces the storage under the same buffer name, so the pointers recorded the
    // first time still hold.
    if (!first) return;
    Point<PackedVertex>(Attribute::Position, 3, GL_FLOAT, offsetof(PackedVertex, position));
    Point<PackedVertex>(Attribute::Normal, 4, GL_BYTE, offsetof(PackedVertex, normal));
    Point<PackedVertex>(Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
    Point<PackedVertex>(Attribute::Uv, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    Point<PackedVertex>(Attribute::Surface, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, surface));
}

void Geometry::Bind(const DrawList& list) {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    Fill(GL_ARRAY_BUFFER, list.Vertices(), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, list.Indices(), GL_STREAM_DRAW);
    Point<DrawVertex>(Attribute::Position, 2, GL_FLOAT, offsetof(DrawVertex, position));
    Point<DrawVertex>(Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    Point<DrawVertex>(Attribute::Uv, 2, GL_FLOAT, offsetof(DrawVertex, uv));
}

}  // namespace Engine::Gl
