// Carries out the requests of Scenes, in order, between frames.
#pragma once

#include <deque>
#include <optional>

#include "engine/scene/Scenes.h"

namespace Engine {

class SceneQueue {
public:
    // With no mode, the scene is unloaded.
    SceneOperation Add(std::string_view name, std::optional<LoadMode> mode, int frames);
    void Advance();
    bool IsBusy() const { return !requests.empty(); }

    Signal<const std::string&> loaded;

private:
    struct Request {
        SceneOperation operation;
        std::string name;
        std::optional<LoadMode> mode;
        int frames, framesLeft;
    };

    void CarryOut(const Request& request);

    std::deque<Request> requests;
};

}  // namespace Engine
