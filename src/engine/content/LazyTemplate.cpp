/*
 * Finds or builds the template at its first use and keeps it for the later ones.
 */
#include "engine/content/LazyTemplate.h"

#include "engine/content/ObjectBuilder.h"
#include "engine/scene/World.h"

namespace Engine {

SceneObject& LazyTemplate::operator*() const {
    if (loaded) return *loaded;
    // An empty context makes the name mean a template.
    if (!description.IsMap()) return *(loaded = &LoadContext().ResolveObject(description));
    auto& world = Shared<World>();
    SceneObject& object = world.NewObject("Template", &world.Templates());
    ObjectBuilder::Fill(object, description);
    loaded = &object;
    return object;
}

}  // namespace Engine
