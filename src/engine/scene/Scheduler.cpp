/*
 * Runs coroutines and delayed method calls on behalf of components. A routine runs at once up to
 * its first wait; Suspend then notes in its run which frame sleeps and why, and the public Run
 * methods resume the runs that have come due. Stopping or cancelling only marks an entry, because
 * a list may be being walked at that moment, and Sweep drops the marked ones later. Entries also
 * carry an epoch of their owner, so changing that one number ends them together.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Component.h"

namespace Engine {
namespace {

RoutineRun& Suspend(Routine::Frame frame, Wait::Kind kind) {
    RoutineRun& run = *frame.promise().run;
    run.waiting = frame;
    run.kind = kind;
    run.waitFrame = Time::Frame();
    return run;
}

// A wait begun in this frame is not due in it, so a wait of zero seconds still lasts until the
// next frame. Physics-step and end-of-frame waits fall to the default, as ResumeAllWaitingFor
// deals with them.
bool IsDueAfterUpdate(const RoutineRun& run, const GameClock& clock) {
    if (run.waitFrame == clock.frame) return false;
    switch (run.kind) {
        case Wait::Kind::ScaledTime: return run.deadline <= clock.scaled + GameClock::kTolerance;
        case Wait::Kind::RealTime: return run.deadline <= clock.real + GameClock::kTolerance;
        case Wait::Kind::Condition: return run.until->condition();
        default: return false;
    }
}

}  // namespace

void Wait::await_suspend(Routine::Frame frame) const {
    const auto& clock = Shared<GameClock>();
    Suspend(frame, kind).deadline = (kind == Kind::RealTime ? clock.real : clock.scaled) + seconds;
}

void Until::await_suspend(Routine::Frame frame) const {
    Suspend(frame, Wait::Kind::Condition).until = this;
}

bool RoutineHandle::IsRunning() const {
    return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
    // A routine that stops itself runs on to its next wait and is then not resumed.
    if (run) run->stopped = true;
}

bool RoutineRun::IsRunning() const {
    return !stopped && owner && owner->routineEpoch == ownerEpoch;
}

bool Scheduler::DelayedCall::IsPending() const {
    return owner && owner->callEpoch == ownerEpoch;
}

bool Scheduler::DelayedCall::Is(const Component& component, std::string_view name) const {
    return owner == &component && IsPending() && method->name == name;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
    // The run sits behind a unique_ptr, so its address holds when the list grows, even if the
    // routine starts others.
    RoutineRun& run = *runs.emplace_back(std::make_unique<RoutineRun>(std::move(routine)));
    run.owner = &owner;
    run.ownerEpoch = owner.routineEpoch;
    run.name = name;
    run.routine.frame.promise().run = &run;
    run.waiting = run.routine.frame;
    // The fields above must be set first: the routine may reach a wait at once, and Suspend finds
    // the run through the promise.
    Resume(run);

    RoutineHandle handle;
    handle.run = &run;
    return handle;
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
    for (const auto& run : runs) {
        if (run->owner == &owner && run->name == name) run->stopped = true;
    }
}

void Scheduler::CallLater(Component& owner, const Method& method, float delay, std::optional<float> interval) {
    const auto& clock = Shared<GameClock>();
    calls.push_back({&owner, owner.callEpoch, &method, clock.scaled + delay, interval, clock.frame});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name) {
    for (DelayedCall& call : calls) {
        if (call.Is(owner, name)) call.owner = nullptr;
    }
}

bool Scheduler::IsCallPending(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const DelayedCall& call) { return call.Is(owner, name); });
}

void Scheduler::RunAfterUpdate() {
    RunDueCalls();
    const auto& clock = Shared<GameClock>();
    // The count is taken beforehand, since routines started in this loop have already run to their
    // first wait.
    for (size_t i = 0, count = runs.size(); i < count; ++i) {
        RoutineRun& run = *runs[i];
        if (!run.IsRunning()) continue;
        const bool succeeded = run.owner->Guarded([&] {
            if (IsDueAfterUpdate(run, clock)) Resume(run);
        });
        if (!succeeded) run.stopped = true;
    }
}

void Scheduler::RunAfterStep() {
    ResumeAllWaitingFor(Wait::Kind::PhysicsStep);
}

void Scheduler::RunAtEndOfFrame() {
    ResumeAllWaitingFor(Wait::Kind::EndOfFrame);
}

void Scheduler::Sweep() {
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
    std::erase_if(calls, [](const DelayedCall& call) { return !call.IsPending(); });
}

void Scheduler::RunDueCalls() {
    const auto& clock = Shared<GameClock>();
    for (size_t i = 0; i < calls.size(); ++i) {
        DelayedCall& call = calls[i];
        // A call added by a method in this loop carries the current frame, so even without a delay
        // it waits for a later one.
        if (!call.IsPending() || call.frame == clock.frame || call.due > clock.scaled + GameClock::kTolerance) continue;
        Component& owner = *call.owner;
        const Method& method = *call.method;
        if (call.interval) {
            // Counted from the due time, not from the clock, so lateness does not pile up: due at
            // 1.0 with an interval of 0.5 and run at 1.01, it is next due at 1.5.
            call.due += *call.interval;
        } else {
            call.owner = nullptr;
        }
        // The method may add calls and so move the entries; `call` must not be used from here on.
        owner.Guarded([&] { method.call(owner, {}); });
    }
}

void Scheduler::ResumeAllWaitingFor(Wait::Kind kind) {
    due.clear();
    for (const auto& run : runs) {
        // Collected first, so that a routine that waits for the same thing again is left for the
        // next time.
        if (run->kind == kind) due.push_back(run.get());
    }
    for (RoutineRun* run : due) {
        if (run->IsRunning()) Resume(*run);
    }
}

void Scheduler::Resume(RoutineRun& run) {
    Component& owner = *run.owner;
    run.waiting.resume();
    if (!run.routine.frame.done()) return;
    run.stopped = true;
    owner.Guarded([&] { run.routine.await_resume(); });
}

}  // namespace Engine
