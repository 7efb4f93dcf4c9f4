// One well-known instance of a plain class, and of a kind of data asset.
#pragma once

#include <optional>

#include "engine/Vocabulary.h"
#include "engine/content/Resources.h"
#include "engine/scene/Shared.h"

namespace Framework::inline DesignPatterns {

template <class T>
class Singleton {
public:
    // Made on first use.
    static T& Instance() {
        auto& instance = Shared<Holder>()._instance;
        return instance ? *instance : instance.emplace();
    }

    static T* Existing() {
        auto& instance = Shared<Holder>()._instance;
        return instance ? &*instance : nullptr;
    }

    static void Destroy() { Shared<Holder>()._instance.reset(); }

private:
    struct Holder {
        std::optional<T> _instance;
    };
};

template <class T>
class ScriptableObjectSingleton {
public:
    // An asset of the type that is loaded already, if there is one.
    static T* Instance() {
        const auto& loaded = Resources::Detail::LoadedAssets(typeid(T));
        return loaded.empty() ? nullptr : static_cast<T*>(loaded.begin()->second.get());
    }
};

}  // namespace Framework::inline DesignPatterns
