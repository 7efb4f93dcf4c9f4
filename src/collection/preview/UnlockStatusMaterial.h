// Switches a model on the preview stage between its locked look and its own.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace ZurazUdez {

class UnlockStatusMaterial : public Component {
public:
    // For the model's body. Wheels have a locked look of their own.
    void SetMaterial(std::shared_ptr<Material> material);
    void SetUnlockedStatus();

private:
    Ref<Renderer> rndrer;
    // What the body wore before it was first locked.
    std::shared_ptr<Material> unlitMaterial;
};

}  // namespace ZurazUdez
