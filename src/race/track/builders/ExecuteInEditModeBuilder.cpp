/*
 * Rebuilds on request: an update that finds the flag raised lowers it, cleans up and builds.
 * AddCopy records what it makes for the next clean-up.
 */
#include "race/track/builders/ExecuteInEditModeBuilder.h"

namespace ZurazUdez {

void ExecuteInEditModeBuilder::Describe(Schema<ExecuteInEditModeBuilder>& schema) {
    schema.Field("rebuild", &ExecuteInEditModeBuilder::rebuild);
}

void ExecuteInEditModeBuilder::OnUpdate() {
    // The flag goes down before the work starts, so a request raised during Build is kept for the
    // next update.
    if (std::exchange(rebuild, false)) Rebuild();
}

void ExecuteInEditModeBuilder::Rebuild() {
    CleanUp();
    Build();
}

void ExecuteInEditModeBuilder::CleanUp() {
    for (SceneObject* object : std::exchange(createdGameObjects, {})) DestroyNow(object);
    // Walks a copy of the child list, so that destroying children cannot disturb the loop.
    for (SceneObject* child : std::vector(Object().Children())) DestroyNow(child);
}

SceneObject& ExecuteInEditModeBuilder::AddCopy(const SceneObject& original, int number, Vec3 position, Quat rotation) {
    SceneObject& copy = Instantiate(original, position, rotation, &Object());
    // Copy 3 of "Gate" is named "Gate03".
    copy.SetName(fmt::format("{}{:02}", original.Name(), number));
    AddCreatedGameObject(copy);
    return copy;
}

}  // namespace ZurazUdez
