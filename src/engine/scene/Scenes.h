// Loading and unloading scenes by name. A request takes effect at the start of a later frame, never inside the call:
// the old objects go, then all creation hooks run, then all starts. A scene that cannot be loaded is logged as an
// error and changes nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/Signal.h"

namespace Engine {

class SceneObject;

enum class LoadMode { Single, Additive };

// A load or unload in progress. It can be awaited.
class SceneOperation {
public:
    // The progress at which a load waits to be activated.
    static constexpr float kReadyProgress = 0.9f;

    float Progress() const { return state->progress; }
    // Also when it failed.
    bool IsDone() const { return state->done; }
    bool IsActivationAllowed() const { return state->activationAllowed; }
    void AllowActivation(bool allow) { state->activationAllowed = allow; }

    Until operator co_await() const {
        return Until([state = state] { return state->done; });
    }

private:
    friend class SceneQueue;

    struct State {
        float progress = 0;
        bool done = false, activationAllowed = true;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

namespace Scenes {

// In the next frame.
SceneOperation Load(std::string_view name, LoadMode mode = LoadMode::Single);
// Over a few frames, with progress.
SceneOperation LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
// The last open scene cannot be unloaded.
SceneOperation Unload(std::string_view name);

// The oldest open scene, which receives new objects.
const std::string& ActiveName();
bool IsLoaded(std::string_view name);
// Whether a request is waiting.
bool IsBusy();
// True inside the hooks that run because a scene, or the whole game, is being torn down. Nothing may be spawned then.
bool IsTearingDown();
// The top objects of every open scene, and the persistent ones.
std::vector<SceneObject*> Roots();

// Raised with the scene's name, after its creation hooks and before its starts.
Signal<const std::string&>& Loaded();

}  // namespace Scenes

}  // namespace Engine
