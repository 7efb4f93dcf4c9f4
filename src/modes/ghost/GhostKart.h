// The see-through likeness of a recorded team, which the GhostReplay beside it drives.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

namespace ZurazUdez {

class GhostReplay;

class GhostKart : public Component {
public:
    static void Describe(Schema<GhostKart>& schema);

    Ref<GhostReplay> Replay();
    // Builds the models of the replay's record.
    void Setup();

private:
    Ref<SceneObject> modelTransform;
    std::shared_ptr<Material> ghostMat;
    Ref<GhostReplay> replay;
};

}  // namespace ZurazUdez
