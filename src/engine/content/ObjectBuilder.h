// Makes trees of scene objects: from their description in content, or as copies of others. It leaves them inactive.
#pragma once

#include "engine/content/LoadContext.h"

namespace Engine {

class ObjectBuilder {
public:
    // Gives `root` the properties, components and children that the node describes.
    static void Fill(SceneObject& root, const Node& description);
    // A container, not yet open, with the description's children in it.
    static SceneObject& BuildScene(const Node& description, std::string name);
    static SceneObject& Clone(const SceneObject& original, SceneObject& parent);

private:
    struct Unread {
        Component* component;
        Node fields;
    };

    // All objects and components are made first, so that a field can refer to any of them.
    void Make(SceneObject& object, const Node& description);
    void MakeChild(SceneObject& parent, const Node& description);
    void MakeComponent(SceneObject& object, std::string_view key, const Node& fields);
    static void SetProperty(SceneObject& object, std::string_view key, const Node& value);
    static SceneObject& CloneTree(const SceneObject& original, SceneObject* parent, CloneMap& clones,
                                  std::vector<std::pair<Component*, Component*>>& components);

    std::vector<Unread> unread;
    std::unordered_map<const Component*, std::string> labels;
};

}  // namespace Engine
