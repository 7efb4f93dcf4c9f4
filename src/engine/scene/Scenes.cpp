/*
 * Queues requests to load or unload scenes and carries them out in order when a frame calls
 * Advance. The functions in Scenes only add a request and return its SceneOperation, whose state
 * is shared with the queue, so callers see progress and completion there. A request counts down
 * its frames, waits for permission to activate, and is then taken off the queue and carried out.
 * Requests behind it wait until then.
 */
#include "engine/scene/Scenes.h"

#include "engine/content/ObjectBuilder.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneQueue.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// The work is done in one go; spreading its progress over frames lets a bar be seen to move.
constexpr int kAsyncFrames = 6;

SceneObject* FindScene(std::string_view name) {
    const auto& scenes = Shared<World>().OpenScenes();
    const auto found = std::ranges::find(scenes, name, &SceneObject::Name);
    return found == scenes.end() ? nullptr : *found;
}

}  // namespace

SceneOperation SceneQueue::Add(std::string_view name, std::optional<LoadMode> mode, int frames) {
    requests.push_back({{}, std::string(name), mode, frames, frames});
    // The returned copy points to the same State as the queued one, which is how AllowActivation
    // reaches the queue.
    return requests.back().operation;
}

void SceneQueue::Advance() {
    // What the new scene's hooks ask for waits for the next frame.
    for (size_t count = requests.size(); count > 0; --count) {
        Request& next = requests.front();
        SceneOperation::State& state = *next.operation.state;
        if (next.framesLeft > 0) {
            --next.framesLeft;
            // With 6 frames the first call leaves 5 and gives 0.9 * (1 - 5/6) = 0.15; the sixth
            // gives 0.9, and the seventh carries the request out. Requests with 0 frames never get
            // here, so there is no division by zero.
            state.progress = SceneOperation::kReadyProgress * (1 - static_cast<float>(next.framesLeft) / next.frames);
            return;
        }
        if (!state.activationAllowed) return;

        // Taken off the queue before it is carried out, because hooks may add requests meanwhile,
        // and a reference into the queue should not be relied on then.
        const Request request = std::move(next);
        requests.pop_front();
        try {
            CarryOut(request);
        } catch (const std::exception& error) {
            Log::Error("Scene \"{}\": {}", request.name, error.what());
        }
        state.progress = 1;
        // Set after a failure too, or routines awaiting the operation would never go on.
        state.done = true;
    }
}

void SceneQueue::CarryOut(const Request& request) {
    auto& world = Shared<World>();
    if (!request.mode) {
        SceneObject* scene = FindScene(request.name);
        // A scene that is not open, or is the last one, is left alone without an error.
        if (scene && world.OpenScenes().size() > 1) world.CloseScene(*scene);
        return;
    }
    // Built before any open scene is closed, so an exception here leaves the present scenes in
    // place.
    SceneObject& scene = ObjectBuilder::BuildScene(Resources::Document(request.name, kSceneExtension), request.name);
    if (request.mode == LoadMode::Single) {
        world.ReplaceScenes(scene);
    } else {
        world.OpenScene(scene);
    }
    loaded(request.name);
    world.RunStarts();
}

SceneOperation Scenes::Load(std::string_view name, LoadMode mode) {
    return Shared<SceneQueue>().Add(name, mode, 0);
}

SceneOperation Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return Shared<SceneQueue>().Add(name, mode, kAsyncFrames);
}

SceneOperation Scenes::Unload(std::string_view name) {
    return Shared<SceneQueue>().Add(name, std::nullopt, kAsyncFrames);
}

const std::string& Scenes::ActiveName() {
    return Shared<World>().ActiveScene().Name();
}

bool Scenes::IsLoaded(std::string_view name) {
    return FindScene(name);
}

bool Scenes::IsBusy() {
    return Shared<SceneQueue>().IsBusy();
}

bool Scenes::IsTearingDown() {
    return Shared<World>().IsClosingScene();
}

std::vector<SceneObject*> Scenes::Roots() {
    auto& world = Shared<World>();
    // Starts from a copy of the persistent objects, then adds the children of each open scene's
    // container; the containers themselves are not in the result.
    std::vector<SceneObject*> roots = world.Persistent().Children();
    for (const SceneObject* scene : world.OpenScenes()) std::ranges::copy(scene->Children(), std::back_inserter(roots));
    return roots;
}

Signal<const std::string&>& Scenes::Loaded() {
    return Shared<SceneQueue>().loaded;
}

}  // namespace Engine
