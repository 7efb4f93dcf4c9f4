// The command line of the game, which the driver takes too.
#pragma once

#include <filesystem>
#include <string>

#include "engine/math/Vector.h"

namespace CLI {
class App;
}

namespace ZurazUdez {

struct GameOptions {
    void AddTo(CLI::App& app);

    std::filesystem::path dataFolder;
    // Where one is empty, the game starts that server itself.
    std::string backendUrl, rooms;
    bool offline = false;
    Engine::Vec2i size{1280, 720};
    // Without --size the window takes the size that it had when last closed, within the display.
    bool sizeChosen = false;
    bool fullscreen = false;
    std::string link;
    bool developerMode = false;
    std::string firstScene = "Launcher";
};

// The user's data folder, by the XDG rule.
std::filesystem::path DefaultDataFolder();

}  // namespace ZurazUdez
