/*
 * Owns the shared instances in the order in which they were made, and calls a phase on those that
 * are frame systems.
 */
#include "engine/scene/Shared.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine::Detail {
namespace {

struct Kept {
    std::shared_ptr<void> instance;
    FrameSystem* system;
    void (*forget)();
};

[[clang::no_destroy]] constinit std::vector<Kept> kept;
[[clang::no_destroy]] constinit std::vector<FrameSystem*> systems;
bool systemsAreSorted = true;

}  // namespace

void KeepShared(std::shared_ptr<void> instance, FrameSystem* system, void (*forget)()) {
    kept.push_back({std::move(instance), system, forget});
    if (!system) return;
    systems.push_back(system);
    systemsAreSorted = false;
}

void ReleaseShared() {
    while (!kept.empty()) {
        // Taken off the list first, since a destructor may make another shared instance, which the
        // loop then destroys too.
        Kept last = std::move(kept.back());
        kept.pop_back();
        std::erase(systems, last.system);
        last.instance.reset();
        // Comes last, so that a destructor that asks for its own instance finds it and does not
        // make a second.
        last.forget();
    }
}

void RunSystems(void (FrameSystem::*phase)()) {
    // Stable, so systems of equal order keep the order in which they were made.
    if (!std::exchange(systemsAreSorted, true)) std::ranges::stable_sort(systems, {}, &FrameSystem::Order);
    // By index: a system may bring another into being.
    for (size_t i = 0; i < systems.size(); ++i) {
        try {
            (systems[i]->*phase)();
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
}

}  // namespace Engine::Detail
