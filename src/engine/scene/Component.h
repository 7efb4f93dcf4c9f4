// A piece of behaviour or data on a scene object. Override the hooks that are needed, declare authored fields and
// by-name methods in `static void Describe(Schema<T>&)`, and register the type in its source file (see Schema.h).
// Including this brings in all that a component needs of the scene: objects, handles, routines, signals and time.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Shared.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Time.h"

namespace Engine {

class Collider;
class Collider2D;
struct Collision;
struct Collision2D;
struct ControllerColliderHit;

// The order of the engine's own components, so that they are ready when the game's creation hooks use them.
inline constexpr int kEngineOrder = -1000;

class Component : public Referable {
public:
    // Redeclare it where the order among components matters. Lower orders get every hook first; equal ones get them
    // in the order of the tree, or of their enabling.
    static constexpr int kOrder = 0;

    static void Describe(Schema<Component>& schema);

    SceneObject& Object() const { return *sceneObject; }
    Transform& Pose() const { return sceneObject->Pose(); }
    const TypeInfo& Type() const { return *typeInfo; }

    bool IsEnabled() const { return enabledFlag; }
    void SetEnabled(bool value);
    // Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return liveStamp != 0; }

    template <class T>
    T* GetComponent() const {
        return sceneObject->GetComponent<T>();
    }
    template <class T>
    T& RequireComponent() const {
        return sceneObject->RequireComponent<T>();
    }

    // Runs it up to its first wait. It ends when this component is disabled or destroyed or its object is
    // deactivated; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines() { ++routineEpoch; }

    // Calls of declared methods by name. A method that returns a Routine is started under that name.
    void Call(std::string_view method, const Argument& argument = {});
    // In scaled seconds. They outlast deactivation.
    void CallLater(std::string_view method, float delay);
    void CallRepeating(std::string_view method, float delay, float interval);
    void CancelCall(std::string_view method);
    void CancelAllCalls() { ++callEpoch; }
    bool IsCallPending(std::string_view method) const;

    // Runs `work`; what it throws is logged as an error of this component. False if it threw.
    template <class Work>
    bool Guarded(Work&& work) {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            ReportFailure(error);
            return false;
        }
    }

    // When the object is first active, enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Before its first frame as an enabled component of an active object.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    // Only if OnCreate has run. Handles to it still read as set.
    virtual void OnDestroy() {}

    // For every component of an active object. Losing the focus also pauses, as on a phone.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnControllerColliderHit(const ControllerColliderHit&) {}

    // Only in drawn frames: beside a renderer, and beside a camera.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnRenderObject() {}
    virtual void OnPostRender() {}

private:
    friend class World;
    friend class Scheduler;
    friend struct RoutineRun;

    void ReportFailure(const std::exception& error) const;
    void SetObjectActive(bool value) { sceneObject->SetActive(value); }

    SceneObject* sceneObject = nullptr;
    const TypeInfo* typeInfo = nullptr;
    uint64_t creationSerial = 0;
    // Different for each time that it is enabled; 0 while it is not.
    uint64_t liveStamp = 0;
    // Timed work belongs to one epoch, and ends with it.
    uint32_t routineEpoch = 0, callEpoch = 0;
    int typeIndexSlot = -1;
    bool enabledFlag = true, createHasRun = false, startHasRun = false, beingDestroyed = false;
};

// A checked cast, much faster than the language's. T is a component type or an interface.
template <class T>
T* As(Component& component) {
    if constexpr (std::is_base_of_v<Component, T>) {
        enum class Verdict : uint8_t { Unknown, Yes, No };
        static constinit std::array<Verdict, TypeInfo::kMaxTypes> verdicts{};
        Verdict& verdict = verdicts[component.Type().id];
        if (verdict == Verdict::Unknown) verdict = dynamic_cast<T*>(&component) ? Verdict::Yes : Verdict::No;
        return verdict == Verdict::Yes ? static_cast<T*>(&component) : nullptr;
    } else {
        return dynamic_cast<T*>(&component);
    }
}

template <class... Parameters, class... Args>
void SceneObject::Notify(void (Component::*hook)(Parameters...), Args&&... args) {
    // By index: a hook may add or destroy components.
    for (size_t i = 0; active && i < components.size();) {
        Component* const component = components[i];
        component->Guarded([&] { (component->*hook)(args...); });
        if (i < components.size() && components[i] == component) ++i;
    }
}

namespace Detail {

using ComponentTest = bool (*)(Component&);
Component* FindOldestComponent(ComponentTest test);
std::vector<Component*> FindComponents(ComponentTest test);
Component& Counterpart(const Component& original, SceneObject& copy);

template <class T>
bool IsA(Component& component) {
    return As<T>(component);
}

}  // namespace Detail

// These see the components of active objects only, and give the oldest first.
template <class T>
T* FindComponent() {
    Component* found = Detail::FindOldestComponent(Detail::IsA<T>);
    return found ? As<T>(*found) : nullptr;
}

template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> found;
    for (Component* component : Detail::FindComponents(Detail::IsA<T>)) found.push_back(As<T>(*component));
    return found;
}

// Copies the component's whole object, and gives the copy's component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr) {
    return static_cast<T&>(Detail::Counterpart(original, Instantiate(original.Object(), parent)));
}

template <std::derived_from<Component> T>
T& Instantiate(const T& original, Vec3 position, Quat rotation, SceneObject* parent = nullptr) {
    return static_cast<T&>(Detail::Counterpart(original, Instantiate(original.Object(), position, rotation, parent)));
}

// These remove one component and leave its object.
void DestroyComponent(Component* component, float delay = 0);
void DestroyComponentNow(Component* component);

}  // namespace Engine
