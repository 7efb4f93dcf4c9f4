// A field that holds a template without loading it until it is needed: for catalogues, of which a run uses little.
// Content gives the template's name, or writes the object in place.
#pragma once

#include "engine/content/Codec.h"

namespace Engine {

class LazyTemplate {
public:
    LazyTemplate() = default;
    explicit LazyTemplate(Node description) : description(std::move(description)) {}

    explicit operator bool() const { return !description.IsNull(); }
    // These throw ContentError when it is broken or missing.
    SceneObject& operator*() const;
    SceneObject* operator->() const { return &**this; }

private:
    Node description;
    mutable Ref<SceneObject> loaded;
};

template <>
struct Codec<LazyTemplate> {
    static void Read(const Node& node, LazyTemplate& value, const LoadContext&) { value = LazyTemplate(node); }
};

}  // namespace Engine
