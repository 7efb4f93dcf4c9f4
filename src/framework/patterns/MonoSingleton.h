// The base of a component of which one instance is meant to exist: `class Shop : public MonoSingleton<Shop>`.
// A subclass that overrides OnCreate, OnDestroy or OnQuit calls this class's too.
#pragma once

#include "engine/scene/Runtime.h"
#include "framework/general/OptimizedGameObject.h"

namespace Framework::inline DesignPatterns {

template <class T, class Base = Component>
class MonoSingleton : public Base {
public:
    // The registered one; else one in the scenes; else a copy of the template named after T; else a new one.
    // Empty while the game quits.
    static Ref<T> Instance() {
        Ref<T>& instance = Shared<Registration>().instance;
        if (instance ? instance->applicationIsQuitting : Application::IsQuitting()) {
            Log::Warning("[Singleton] Instance '{}' is being destroyed on application quit.", FullTypeName(typeid(T)));
            return nullptr;
        }
        if (!instance) instance = &FindOrMake();
        return instance;
    }

    // The registered one, if there is one. For asking without making, as in a hook that runs during a teardown.
    static Ref<T> Existing() { return Shared<Registration>().instance; }

protected:
    void OnCreate() override {
        if (!Existing()) Shared<Registration>().instance = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (IsTheInstance()) Shared<Registration>().instance = nullptr;
    }

    void OnQuit() override { applicationIsQuitting = true; }

    // False for a duplicate.
    bool IsTheInstance() const { return Existing().Get() == this; }

private:
    struct Registration {
        Ref<T> instance;
    };

    static T& FindOrMake() {
        const std::vector<T*> found = FindComponents<T>();
        if (found.size() > 1) {
            Log::Error("[Singleton {}] Something went wrong, more than 1 instance found!", FullTypeName(typeid(T)));
        }
        if (!found.empty()) return *found.front();

        const std::string& shortName = TypeOf<T>().name;
        if (const SceneObject* original = Resources::FindTemplate(shortName); original && original->GetComponent<T>()) {
            T& copy = Instantiate(original->RequireComponent<T>());
            copy.Object().SetName(shortName);
            Log::Debug("Loaded {} from resources.", shortName);
            return copy;
        }
        return SceneObject::Create("Temp Instance of " + FullTypeName(typeid(T))).template AddComponent<T>();
    }

    bool applicationIsQuitting = false;
};

template <class T>
using OptimizedMonoSingleton = MonoSingleton<T, OptimizedGameObject>;

}  // namespace Framework::inline DesignPatterns
