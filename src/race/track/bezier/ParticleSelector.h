// For looking at effects: a list with a button for each, which shows that one and puts the others away.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace ZurazUdez {

class ParticleSelector : public Component {
public:
    static void Describe(Schema<ParticleSelector>& schema);

    void OnStart() override;

    std::vector<Ref<SceneObject>> splineParticleSystems;
    // It has a label. Its copies go under `list`, such as a scroll view's content.
    Ref<Button> buttonTemplate;
    Ref<SceneObject> list;

private:
    void Show(SceneObject& chosen);
};

}  // namespace ZurazUdez
