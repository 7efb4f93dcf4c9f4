// State that exists once per run of the game. `Shared<T>()` makes a T on first use and keeps it until the Runtime
// ends, so that, unlike a static, it starts afresh in every test and after every restart.
// A T that derives from FrameSystem is also called in each phase of every frame.
#pragma once

#include <memory>

#include "engine/scene/Ref.h"

namespace Engine {

// The phases are listed in the order of a frame.
class FrameSystem : public Referable {
public:
    // Within a phase, lower orders run first.
    virtual int Order() const { return 0; }

    // Network and service callbacks.
    virtual void BeginFrame() {}
    virtual void ReadInput() {}
    // Once for each physics step, before and after the components' OnFixedUpdate.
    virtual void BeforeStep() {}
    virtual void Step() {}
    // Once a frame, before the components' OnUpdate.
    virtual void AfterSteps() {}
    // After updates and routines, before the components' OnLateUpdate.
    virtual void Animate() {}
    virtual void AfterLateUpdate() {}
    // Only in frames that are drawn; the first also before a screenshot.
    virtual void BeforeDraw() {}
    virtual void Draw() {}
    virtual void EndFrame() {}
};

namespace Detail {

template <class T>
inline T* sharedInstance = nullptr;

void KeepShared(std::shared_ptr<void> instance, FrameSystem* system, void (*forget)());

template <class T>
[[gnu::noinline]] void MakeShared() {
    auto instance = std::make_shared<T>();
    sharedInstance<T> = instance.get();
    FrameSystem* system = nullptr;
    if constexpr (std::derived_from<T, FrameSystem>) system = instance.get();
    KeepShared(std::move(instance), system, [] { sharedInstance<T> = nullptr; });
}

// Destroys them all, the newest first.
void ReleaseShared();
void RunSystems(void (FrameSystem::*phase)());

}  // namespace Detail

template <class T>
T& Shared() {
    if (!Detail::sharedInstance<T>) Detail::MakeShared<T>();
    return *Detail::sharedInstance<T>;
}

// Nothing when it has not been made.
template <class T>
T* FindShared() {
    return Detail::sharedInstance<T>;
}

}  // namespace Engine
