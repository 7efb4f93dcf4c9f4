/*
 * Builds the shared state of a run, steps it frame by frame and tears it down. RunFrame fixes the
 * order in which systems, component hooks, starts and routines follow one another, so moving a
 * line there changes what hooks see. The Application functions read and write one shared RunState,
 * which exists only between the constructor and the destructor of Runtime.
 */
#include "engine/scene/Runtime.h"

#include "engine/content/Resources.h"
#include "engine/scene/SceneQueue.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

struct RunState {
    std::filesystem::path dataFolder;
    bool wantsToQuit = false, isQuitting = false, hasFocus = true, developerMode = false;
    int targetFrameRate = Time::kFramesPerSecond;
    int64_t drawnFrames = 0;
};

template <class Hook>
void ForEachActiveComponent(Hook hook) {
    for (Component* component : FindComponents<Component>()) {
        // An earlier hook may have destroyed a component that is still in the list, so each is
        // tested just before its call.
        if (!component->IsDestroyed()) component->Guarded([&] { hook(*component); });
    }
}

}  // namespace

Runtime::Runtime(std::filesystem::path dataFolder) {
    Detail::ReleaseShared();
    // Made first, so that they outlast all that uses them.
    Shared<RunState>().dataFolder = std::move(dataFolder);
    Shared<GameClock>();
    Shared<World>();
    Shared<Scheduler>();
}

Runtime::~Runtime() {
    // Raised before the first quit hook, so that hooks asking IsQuitting get true.
    Shared<RunState>().isQuitting = true;
    ForEachActiveComponent([](Component& component) { component.OnQuit(); });
    Shared<World>().DestroyEverything();
    Shared<Scheduler>().Sweep();
    Shared<World>().FreeDestroyed();
    Resources::ReleaseAssets();
    Detail::ReleaseShared();
}

void Runtime::RunFrame(bool draw) {
    auto& clock = Shared<GameClock>();
    auto& world = Shared<World>();
    auto& scheduler = Shared<Scheduler>();

    clock.BeginFrame();
    Shared<SceneQueue>().Advance();
    world.RunStarts();
    Detail::RunSystems(&FrameSystem::BeginFrame);
    Detail::RunSystems(&FrameSystem::ReadInput);
    world.RunStarts();

    // The clock decides how many steps a frame has. Routines waiting for a step resume last, once
    // the systems have stepped, while AfterSteps runs once a frame even if there was no step.
    while (clock.NextStep()) {
        Detail::RunSystems(&FrameSystem::BeforeStep);
        world.Run(FrameHook::FixedUpdate);
        Detail::RunSystems(&FrameSystem::Step);
        scheduler.RunAfterStep();
    }
    Detail::RunSystems(&FrameSystem::AfterSteps);

    world.Run(FrameHook::Update);
    scheduler.RunAfterUpdate();
    // Gives what was made during Update its start before animation and LateUpdate.
    world.RunStarts();
    Detail::RunSystems(&FrameSystem::Animate);
    world.Run(FrameHook::LateUpdate);
    world.RunStarts();
    Detail::RunSystems(&FrameSystem::AfterLateUpdate);

    if (draw) {
        Detail::RunSystems(&FrameSystem::BeforeDraw);
        Detail::RunSystems(&FrameSystem::Draw);
        ++Shared<RunState>().drawnFrames;
    }

    // Outside the draw block, so that routines waiting for the frame's end also go on in frames
    // that are not drawn.
    scheduler.RunAtEndOfFrame();
    Detail::RunSystems(&FrameSystem::EndFrame);
    // Destroying comes first and freeing last: the sweep still runs while the memory of destroyed
    // objects exists.
    world.DestroyDue();
    scheduler.Sweep();
    world.FreeDestroyed();
}

const std::filesystem::path& DataFolder() {
    return Shared<RunState>().dataFolder;
}

std::string_view Application::Version() {
    return ZURAZ_VERSION;
}

void Application::Quit() {
    Shared<RunState>().wantsToQuit = true;
}

bool Application::WantsToQuit() {
    return Shared<RunState>().wantsToQuit;
}

bool Application::IsQuitting() {
    return Shared<RunState>().isQuitting;
}

bool Application::HasFocus() {
    return Shared<RunState>().hasFocus;
}

void Application::SetFocus(bool hasFocus) {
    // The new value is stored before any hook runs, so HasFocus already agrees with it inside
    // them. Setting the same value again calls nothing.
    if (std::exchange(Shared<RunState>().hasFocus, hasFocus) == hasFocus) return;
    ForEachActiveComponent([&](Component& component) { component.OnFocus(hasFocus); });
    // Pause is the opposite of focus: losing focus gives OnFocus(false) to all components found,
    // then OnPause(true) in a second pass.
    ForEachActiveComponent([&](Component& component) { component.OnPause(!hasFocus); });
}

bool Application::IsDeveloperMode() {
    return Shared<RunState>().developerMode;
}

void Application::SetDeveloperMode(bool on) {
    Shared<RunState>().developerMode = on;
}

int Application::TargetFrameRate() {
    return Shared<RunState>().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    Shared<RunState>().targetFrameRate = framesPerSecond;
}

int64_t Application::DrawnFrames() {
    return Shared<RunState>().drawnFrames;
}

}  // namespace Engine
