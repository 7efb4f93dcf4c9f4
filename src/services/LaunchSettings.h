// How this run was started. The program fills in Launch() before it loads the first scene.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Shared.h"
#include "services/rooms/RoomServer.h"

namespace Services {

struct LaunchSettings {
    // Ends with a slash. Empty means offline: every request then fails at once.
    std::string backendUrl;
    // The backend is the game's own, which has another port in every run.
    bool backendIsBuiltIn = false;
    // Asked at each connection, so that the built-in one starts only when it is needed. Unset means offline.
    std::function<std::optional<RoomServer>()> findRoomServer;
    // The link that opened the game.
    std::string link;
    // Stands for the system's language when it is set: "ES", "EN" or "PT".
    std::string language;
    // Only a person at a window wants a browser opened.
    bool mayOpenBrowser = false;
};

inline LaunchSettings& Launch() {
    return Engine::Shared<LaunchSettings>();
}

}  // namespace Services
