// Keeps the running routines and the delayed calls, and resumes them when they are due. Components are its interface.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace Engine {

class Component;
struct Method;

struct RoutineRun : Referable {
    explicit RoutineRun(Routine routine) : routine(std::move(routine)) {}

    bool IsRunning() const;

    Routine routine;
    Ref<Component> owner;
    uint32_t ownerEpoch = 0;
    std::string name;
    bool stopped = false;

    // The innermost routine that it awaits, and what that one waits for.
    std::coroutine_handle<> waiting;
    Wait::Kind kind{};
    double deadline = 0;
    const Until* until = nullptr;
    int64_t waitFrame = 0;
};

class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine, std::string_view name);
    void Stop(const Component& owner, std::string_view name);

    void CallLater(Component& owner, const Method& method, float delay, std::optional<float> interval);
    void CancelCalls(const Component& owner, std::string_view name);
    bool IsCallPending(const Component& owner, std::string_view name) const;

    void RunAfterUpdate();
    void RunAfterStep();
    void RunAtEndOfFrame();
    // Frees what has ended. No routine may be executing.
    void Sweep();

private:
    struct DelayedCall {
        Ref<Component> owner;
        uint32_t ownerEpoch;
        const Method* method;
        double due;
        std::optional<float> interval;
        int64_t frame;

        bool IsPending() const;
        bool Is(const Component& component, std::string_view name) const;
    };

    void RunDueCalls();
    void ResumeAllWaitingFor(Wait::Kind kind);
    static void Resume(RoutineRun& run);

    std::vector<std::unique_ptr<RoutineRun>> runs;
    std::vector<DelayedCall> calls;
    std::vector<RoutineRun*> due;
};

}  // namespace Engine
