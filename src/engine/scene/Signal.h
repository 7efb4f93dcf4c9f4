// A list of listeners that are called in the order in which they were added. Each has an owner, and is passed over
// once that owner is destroyed. Changes made during a call take effect from the next one; a call allocates nothing.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

template <class... Args>
class Signal {
public:
    // `handler` is a member function of the owner, or any callable. It may leave out all the arguments.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        Edit().push_back({owner, Bound<Owner, Handler>{owner, std::move(handler)}});
    }

    // Removes every registration of that member function of that owner.
    template <class Owner, std::equality_comparable Method>
    void Remove(Owner* owner, Method method) {
        std::erase_if(Edit(), [&](const Listener& listener) {
            const auto* bound = listener.call.template target<Bound<Owner, Method>>();
            return bound && bound->owner == owner && bound->handler == method;
        });
    }

    void RemoveAll(const Referable* owner) {
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.owner == owner; });
    }

    void Clear() { listeners.reset(); }

    bool HasListeners() const {
        return listeners && std::ranges::any_of(*listeners, [](const Listener& each) { return each.owner.Get(); });
    }

    void operator()(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.owner) listener.call(args...);
        }
    }

private:
    struct Listener {
        Ref<const Referable> owner;
        std::function<void(Args...)> call;
    };

    template <class Owner, class Handler>
    struct Bound {
        Owner* owner;
        Handler handler;

        void operator()(Args... args) {
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler&, Args...>) {
                    handler(args...);
                } else {
                    handler();
                }
            } else if constexpr (std::is_invocable_v<Handler, Owner*, Args...>) {
                (owner->*handler)(args...);
            } else {
                (owner->*handler)();
            }
        }
    };

    // Copies the list when a call is walking it.
    std::vector<Listener>& Edit() {
        if (!listeners) {
            listeners = std::make_shared<std::vector<Listener>>();
        } else if (listeners.use_count() > 1) {
            listeners = std::make_shared<std::vector<Listener>>(*listeners);
        }
        std::erase_if(*listeners, [](const Listener& listener) { return !listener.owner; });
        return *listeners;
    }

    std::shared_ptr<std::vector<Listener>> listeners;
};

}  // namespace Engine
