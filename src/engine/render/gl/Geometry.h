// Vertex and index buffers, filled from a mesh or a flat list in the layout that the shaders read.
#pragma once

#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GpuObject.h"

namespace Engine::Gl {

class Geometry : public GpuObject {
public:
    explicit Geometry(const std::shared_ptr<const Context>& context);
    ~Geometry() override;

    // Both leave it ready to draw. A mesh is uploaded only when it has changed.
    void Bind(const Mesh& mesh);
    void Bind(const DrawList& list);

private:
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    std::optional<uint32_t> revision;
};

}  // namespace Engine::Gl
