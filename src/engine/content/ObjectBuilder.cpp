/*
 * Builds object trees in two passes. Make goes down a description, creates the objects and
 * components and notes each component's fields; Fill then reads those fields, when the whole tree
 * is there for references to lead to. Clone does likewise: CloneTree copies the objects, then the
 * fields are copied with the map from originals to copies.
 */
#include "engine/content/ObjectBuilder.h"

#include "engine/scene/World.h"

namespace Engine {
namespace {

bool IsComponentKey(std::string_view key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0]));
}

template <class Work>
void NamingTheObject(const SceneObject& object, Work work) {
    try {
        work();
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{} (in {})", error.what(), object.Path()));
    }
}

}  // namespace

void ObjectBuilder::Fill(SceneObject& root, const Node& description) {
    ObjectBuilder builder;
    builder.Make(root, description);
    for (const Unread& entry : builder.unread) {
        Component& component = *entry.component;
        // The root is the top of the search for names, and the labels are those of the whole tree.
        const LoadContext context{&component.Object(), &root, &builder.labels};
        // The cast to void* gives the start of the whole object, which need not be where its
        // Component part lies.
        NamingTheObject(component.Object(),
                        [&] { component.Type().ReadFields(dynamic_cast<void*>(&component), entry.fields, context); });
    }
}

SceneObject& ObjectBuilder::BuildScene(const Node& description, std::string name) {
    description.AllowOnly({"children"});
    SceneObject& container = Shared<World>().NewObject(std::move(name), nullptr);
    try {
        Fill(container, description);
    } catch (...) {
        // Otherwise the half-built container would stay behind.
        DestroyNow(&container);
        throw;
    }
    return container;
}

void ObjectBuilder::Make(SceneObject& object, const Node& description) {
    NamingTheObject(object, [&] {
        // The properties go first wherever they are written, so that components are attached to an
        // object that has its name, layer and pose.
        for (const auto& [key, value] : description.Members()) {
            if (!IsComponentKey(key)) SetProperty(object, key, value);
        }
        for (const auto& [key, value] : description.Members()) {
            if (IsComponentKey(key)) MakeComponent(object, key, value);
        }
    });
    // Outside the wrapper, so that an error in a child is given the child's path alone.
    for (const Node& child : description["children"].Items()) MakeChild(object, child);
}

void ObjectBuilder::MakeChild(SceneObject& parent, const Node& description) {
    if (const Node& name = description["extend"]) {
        // This reaches what is there by now: children made earlier in the list, and whatever the
        // components' addChildren put there, since components come before children.
        SceneObject* existing = parent.FindDescendant(name.Text());
        if (!existing) name.Fail(fmt::format("{} has no '{}' to extend", parent.Path(), name.Text()));
        return Make(*existing, description);
    }
    const Node& name = description["name"];
    SceneObject& child = Shared<World>().NewObject(name ? name.Text() : "", &parent);
    // Before Make, so that the child's own `layer` can replace it, and the result is handed on to
    // the children below.
    child.layer = parent.layer;
    Make(child, description);
}

void ObjectBuilder::SetProperty(SceneObject& object, std::string_view key, const Node& value) {
    if (key == "name") {
        object.name = value.Text();
    } else if (key == "tag") {
        object.tag = value.Text();
    } else if (key == "layer") {
        object.layer = ReadValue<Layer>(value);
    } else if (key == "active") {
        object.activeSelf = value.Bool();
    } else if (key == "position") {
        object.pose.SetLocalPosition(ReadValue<Vec3>(value));
    } else if (key == "rotation") {
        object.pose.SetLocalRotation(ReadValue<Quat>(value));
    } else if (key == "scale") {
        object.pose.SetLocalScale(ReadValue<Vec3>(value));
    } else if (key != "children" && key != "extend") {
        value.Fail(fmt::format("an object has no property '{}'", key));
    }
}

// The key is "Type", or "Type label".
void ObjectBuilder::MakeComponent(SceneObject& object, std::string_view key, const Node& fields) {
    // 'Light left' gives the type Light and the label 'left'; without a blank the whole key is the
    // type.
    const size_t blank = key.find(' ');
    const TypeInfo* type = TypeRegistry::FindComponent(key.substr(0, blank));
    if (!type || !type->create) fields.Fail(fmt::format("unknown component '{}'", key.substr(0, blank)));

    Component& component = object.Attach(type->create(), *type);
    if (blank != std::string_view::npos) labels[&component] = key.substr(blank + 1);
    unread.push_back({&component, fields});
    // From the type itself up through its bases.
    for (const TypeInfo* each = type; each; each = each->base) {
        if (each->addChildren) each->addChildren(component, fields);
    }
}

SceneObject& ObjectBuilder::Clone(const SceneObject& original, SceneObject& parent) {
    CloneMap clones;
    std::vector<std::pair<Component*, Component*>> components;
    // It joins its parent last, for that may lie within the original.
    SceneObject& copy = CloneTree(original, nullptr, clones, components);
    // Only now are all the twins in the map, so that a reference within the original can be turned
    // to its copy.
    for (const auto& [from, to] : components) {
        to->Type().CopyFields(dynamic_cast<void*>(to), dynamic_cast<void*>(from), clones);
    }
    // Put there before the walk, the copy could be met among the original's children and cloned in
    // its turn.
    copy.MoveUnder(&parent);
    return copy;
}

SceneObject& ObjectBuilder::CloneTree(const SceneObject& original, SceneObject* parent, CloneMap& clones,
                                      std::vector<std::pair<Component*, Component*>>& components) {
    SceneObject& copy = Shared<World>().NewObject(original.name, parent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.activeSelf = original.activeSelf;
    copy.pose.SetLocal(original.pose.LocalPosition(), original.pose.LocalRotation(), original.pose.LocalScale());
    clones[&original] = &copy;
    clones[&original.pose] = &copy.pose;

    for (Component* component : original.components) {
        Component& twin = copy.Attach(component->Type().create(), component->Type());
        clones[component] = &twin;
        components.emplace_back(component, &twin);
    }
    for (const SceneObject* child : original.children) CloneTree(*child, &copy, clones, components);
    return copy;
}

}  // namespace Engine
