// A node of the scene tree: a name, a tag, a layer, an active flag and a placement, carrying components.
// Templates are trees of the same objects that stand in no scene, and so are never active.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Argument.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Component;
struct TypeInfo;

template <class T>
T* As(Component& component);
template <class T>
const TypeInfo& TypeOf();

// Whether a search also enters objects that are switched off. The object on which it starts is always searched.
enum class Inactive { Skip, Include };
// Which placement an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

class SceneObject final : public Referable {
public:
    // An empty, active object under the parent, or else at the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName);
    // Empty when it has none.
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag);
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer) {
        if (std::exchange(layer, newLayer) != newLayer) pose.changed();
    }
    // "Canvas/Shop/Buy".
    std::string Path() const;

    // Its own flag, and whether it and all above it are active in a scene.
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const { return active; }
    void SetActive(bool value);

    Transform& Pose() { return pose; }
    const Transform& Pose() const { return pose; }

    // Nothing at the top of a scene.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    SceneObject& Root();
    // Copy it before adding, removing or moving children in a loop.
    const std::vector<SceneObject*>& Children() const { return children; }
    // With no parent it goes to the top of the scene that it is in.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    // Clamped, so that a large index means last.
    void SetSiblingIndex(int index);
    // True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    // By the names of children, active or not: "Body/Wheel".
    SceneObject* FindChild(std::string_view path) const;
    // The first of that name at any depth, active or not.
    SceneObject* FindDescendant(std::string_view descendantName) const;

    bool IsTemplate() const;
    // Moves it to the top of the scene that no load replaces.
    void KeepAcrossScenes();

    // `setUp` sees the component before its creation hook does.
    template <class T, class SetUp>
    T& AddComponent(SetUp setUp) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>(), TypeOf<T>()));
        setUp(component);
        Wake(component);
        return component;
    }
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    // T is a component type, a base of one, or an interface.
    template <class T>
    T* GetComponent() const {
        for (Component* component : components) {
            if (T* match = As<T>(*component)) return match;
        }
        return nullptr;
    }

    // Throws when there is none.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (Component* component : components) {
            if (T* match = As<T>(*component)) found.push_back(match);
        }
        return found;
    }

    // On this object, then below it, depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* own = GetComponent<T>()) return own;
        for (const SceneObject* child : children) {
            if (!child->activeSelf && inactive == Inactive::Skip) continue;
            if (T* match = child->GetComponentInChildren<T>(inactive)) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        Visit(inactive, [&](SceneObject& object) {
            for (Component* component : object.components) {
                if (T* match = As<T>(*component)) found.push_back(match);
            }
        });
        return found;
    }

    // On this object, then above it.
    template <class T>
    T* GetComponentInParent() const {
        if (T* own = GetComponent<T>()) return own;
        return parent ? parent->GetComponentInParent<T>() : nullptr;
    }

    const std::vector<Component*>& Components() const { return components; }

    // This object, then those below it, depth first. The visitor must leave the tree's shape alone.
    template <class Visitor>
    void Visit(Inactive inactive, Visitor&& visitor) {
        visitor(*this);
        for (SceneObject* child : children) {
            if (child->activeSelf || inactive == Inactive::Include) child->Visit(inactive, visitor);
        }
    }

    // Calls a hook of every component, enabled or not, while the object is active: Notify(&Component::OnFocus, true).
    template <class... Parameters, class... Args>
    void Notify(void (Component::*hook)(Parameters...), Args&&... args);

    // Calls the method of that name on every component that declares it, and tells whether any did.
    bool SendMessage(std::string_view method, const Argument& argument = {});

private:
    friend class World;
    friend class ObjectBuilder;

    explicit SceneObject(std::string name);

    Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    void Wake(Component& component);
    void MoveUnder(SceneObject* newParent);
    const SceneObject& Container() const;
    void RetireHandles();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name, tag;
    Layer layer;
    bool activeSelf = true, active = false, dying = false;
    uint64_t serial = 0;
    Transform pose{*this};
    // The top of every tree is a hidden container: one for each scene, and one for the templates.
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<Component*> components;
};

// A copy of a template or of a live object, with all below it. Declared fields are copied, and references into the
// original point into the copy. Creation hooks have run when it returns, if the copy is active.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
// The position and rotation are in world space.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr);

// At the end of this frame, or of the one in which the delay (scaled seconds) is over. Nothing for nothing.
void Destroy(SceneObject* object, float delay = 0);
// At once. The memory stays until the frame's end, so a hook may destroy its own object.
void DestroyNow(SceneObject* object);

// These see active objects only, and give the oldest first.
SceneObject* FindObject(std::string_view name);
SceneObject* FindObjectWithTag(std::string_view tag);
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

// Changes whenever any object is activated, deactivated, moved in the tree or destroyed.
uint64_t HierarchyRevision();

}  // namespace Engine
