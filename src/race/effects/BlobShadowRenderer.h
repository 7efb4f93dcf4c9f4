// Draws all the blob shadows of its scene as one mesh of quads. Its object must stand at the origin.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace ZurazUdez {

class BlobShadow;

class BlobShadowRenderer : public Component {
public:
    void AddBlobShadow(BlobShadow& shadow);
    void RemoveBlobShadow(BlobShadow& shadow);
    void BuildMesh();

    void OnCreate() override;

private:
    std::vector<Ref<BlobShadow>> blobShadows;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

}  // namespace ZurazUdez
