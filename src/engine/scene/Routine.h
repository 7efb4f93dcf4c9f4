// Timed work, written as a coroutine and owned by the component that starts it:
//
//     Routine Blink() { Show(); co_await Seconds(0.5f); Hide(); }
//
// Take parameters by value and scene objects as Refs, and never write a routine as a lambda with captures: the
// routine outlives the call that made it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/Ref.h"

namespace Engine {

struct RoutineRun;

// Does nothing until it is started on a component, or awaited by another routine, as a part of which it then runs.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        frame.promise().run = caller.promise().run;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct [[nodiscard]] Wait : std::suspend_always {
    enum class Kind { ScaledTime, RealTime, EndOfFrame, PhysicsStep, Condition };

    Kind kind;
    float seconds = 0;

    void await_suspend(Routine::Frame frame) const;
};

// A wait of no time ends in the next frame, also at time scale 0.
inline Wait Seconds(float seconds) {
    return {{}, Wait::Kind::ScaledTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {{}, Wait::Kind::RealTime, seconds};
}
inline Wait NextFrame() {
    return RealSeconds(0);
}
// After this frame's drawing; from there, after the next frame's.
inline Wait EndOfFrame() {
    return {{}, Wait::Kind::EndOfFrame};
}
inline Wait NextPhysicsStep() {
    return {{}, Wait::Kind::PhysicsStep};
}

// Goes on at once if the condition holds, else tests it once a frame. To make something awaitable, give it an
// `operator co_await` that returns one of these, or a type derived from it whose await_resume has the result.
struct [[nodiscard]] Until {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

    std::function<bool()> condition;
};

// A started routine. An empty handle, or one whose routine has ended, is safe to stop and to await.
class RoutineHandle {
public:
    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop() const;

    Until operator co_await() const {
        return Until([handle = *this] { return !handle.IsRunning(); });
    }

private:
    friend class Scheduler;

    Ref<RoutineRun> run;
};

}  // namespace Engine
