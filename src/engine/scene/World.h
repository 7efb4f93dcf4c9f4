// Owns every scene object and component, indexes the active ones and runs their lifecycle.
// This is the engine's inside: games use SceneObject, Component and Scenes.
#pragma once

#include <array>
#include <unordered_map>

#include "engine/core/Strings.h"
#include "engine/scene/Component.h"

namespace Engine {

class World {
public:
    // The active objects under each name or tag.
    class ObjectIndex {
    public:
        void Add(const std::string& key, SceneObject& object);
        void Remove(const std::string& key, SceneObject& object);
        SceneObject* Oldest(std::string_view key) const;
        std::vector<SceneObject*> All(std::string_view key) const;

    private:
        StringMap<std::vector<SceneObject*>> objects;
    };

    World();

    // Containers: the hidden objects at the top of each tree.
    SceneObject& ActiveScene() { return *scenes.front(); }
    SceneObject& Persistent() { return *persistent; }
    SceneObject& Templates() { return *templates; }
    const std::vector<SceneObject*>& OpenScenes() const { return scenes; }
    void OpenScene(SceneObject& container);
    // Destroys the scene, and returns once nothing is left in it.
    void CloseScene(SceneObject& container);
    // Closes all open scenes, and then opens this one.
    void ReplaceScenes(SceneObject& container);
    bool IsClosingScene() const { return closingScene; }

    // Neither is active before Refresh.
    SceneObject& NewObject(std::string name, SceneObject* parent);
    Component& Adopt(std::unique_ptr<Component> component, const TypeInfo& type, SceneObject& object);
    void Relabel(SceneObject& object, std::string name, std::string tag);

    // These bring activity in line with the flags, and run the hooks that follow from it.
    void Refresh(SceneObject& object);
    void Refresh(Component& component);

    void DestroyLater(Referable& objectOrComponent, float delay);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void DestroyDue();
    void DestroyEverything();
    // Frees what was destroyed. No hook or routine may be executing.
    void FreeDestroyed();

    void RunStarts();
    void Run(FrameHook hook);

    Component* OldestComponent(Detail::ComponentTest test) const;
    std::vector<Component*> Components(Detail::ComponentTest test) const;

    ObjectIndex byName, byTag;
    uint64_t hierarchyRevision = 0;

private:
    // A component for as long as it stays enabled.
    struct Enabled {
        Ref<Component> component;
        int order;
        uint64_t stamp;

        bool IsCurrent() const { return component && component->liveStamp == stamp; }
        bool operator<(const Enabled& other) const {
            return std::tie(order, stamp) < std::tie(other.order, other.stamp);
        }
    };

    struct HookList {
        std::vector<Enabled> entries;
        bool isSorted = true;
    };

    struct Doomed {
        Ref<Referable> target;
        double due;
    };

    void Propagate(SceneObject& object);
    void RefreshChanged(size_t first);
    void UpdateTypeIndex(Component& component);
    void ListForFrames(const Enabled& entry);

    void Bury(Referable& destroyed);
    void Empty(SceneObject& container);

    std::unordered_map<const Referable*, std::unique_ptr<Referable>> living;
    std::vector<std::unique_ptr<Referable>> destroyed;
    std::vector<Doomed> doomed;
    uint64_t serial = 0;

    std::vector<SceneObject*> scenes;
    SceneObject* persistent = nullptr;
    SceneObject* templates = nullptr;
    bool closingScene = false;

    std::vector<std::vector<Component*>> byType;
    // The components whose objects have just changed activity. Nested changes stack theirs on top.
    std::vector<Enabled> changed;
    std::vector<Enabled> unstarted, starting;
    std::array<HookList, kFrameHookCount> hookLists;
};

}  // namespace Engine
