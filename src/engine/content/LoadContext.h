// What a field is read against: the object that it is on, from which references are resolved.
#pragma once

#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Node.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Component;
class SceneObject;

struct LoadContext {
    // "Name", "Name/Below", ".", "../Name" or {template: Name}. A name is sought below the object first, then below
    // each of its ancestors in turn, the nearest winning. In a data asset a plain name means a template.
    SceneObject& ResolveObject(const Node& reference) const;
    // The same, with "#label" at the end to choose among several components of one type.
    Component& ResolveComponent(const Node& reference, bool (*isWanted)(Component&), const std::type_info& type) const;

    // Both are empty in a data asset.
    SceneObject* object = nullptr;
    SceneObject* top = nullptr;
    const std::unordered_map<const Component*, std::string>* labels = nullptr;
};

// From the objects, placements and components of an original to those of its copy.
using CloneMap = std::unordered_map<const Referable*, Referable*>;

}  // namespace Engine
