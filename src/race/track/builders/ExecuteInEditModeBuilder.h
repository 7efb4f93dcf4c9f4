// A component that makes objects and can make them again. Everything under its object is its own, and goes at each
// rebuild, whoever put it there.
#pragma once

#include "engine/scene/Component.h"

namespace ZurazUdez {

class ExecuteInEditModeBuilder : public Component {
public:
    static void Describe(Schema<ExecuteInEditModeBuilder>& schema);

    void Rebuild();
    void CleanUp();
    // Does not clean up first.
    virtual void Build() {}
    void AddCreatedGameObject(SceneObject& object) { createdGameObjects.emplace_back(&object); }

    void OnUpdate() override;

    // Rebuild in the next frame.
    bool rebuild = true;
    std::vector<Ref<SceneObject>> createdGameObjects;

protected:
    // A child named after its template, with its running number.
    SceneObject& AddCopy(const SceneObject& original, int number, Vec3 position, Quat rotation);
};

}  // namespace ZurazUdez
