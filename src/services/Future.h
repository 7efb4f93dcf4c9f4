// A result that a service gives later. A routine awaits it, and goes on in a later frame, also at time scale 0.
// Copies share the one result, so a service keeps a copy to resolve.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace Services {

template <class T>
class Future {
public:
    static Future Of(T value) {
        Future future;
        future.Resolve(std::move(value));
        return future;
    }

    // Only the first result counts.
    void Resolve(T value) const {
        if (!state->value) state->value = std::move(value);
    }
    bool IsReady() const { return state->value && Engine::Time::Frame() > state->madeInFrame; }

    auto operator co_await() const {
        struct Awaiter : Engine::Until {
            T await_resume() const { return *state->value; }

            std::shared_ptr<State> state;
        };
        return Awaiter{Engine::Until([future = *this] { return future.IsReady(); }), state};
    }

private:
    struct State {
        std::optional<T> value;
        int64_t madeInFrame = Engine::Time::Frame();
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Services
