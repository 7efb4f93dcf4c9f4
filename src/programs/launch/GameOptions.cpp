/*
 * Declares the game's options to CLI11 and checks their text while it is parsed. AddTo binds
 * options to the fields of one GameOptions, so that object must stay where it is until the parse
 * is over. What the fields hold beforehand is the default, which is why the caller fills in
 * DefaultDataFolder first.
 */
#include "programs/launch/GameOptions.h"

#include <CLI/CLI.hpp>

#include "engine/scene/Runtime.h"

#include "engine/core/Strings.h"
#include "server/Endpoint.h"
#include "services/http/HttpMessage.h"

namespace ZurazUdez {
namespace {

constexpr int kSmallestSide = 200, kLargestSide = 8192;

// Splits "1280x720" into 1280 and 720. A side that is not a number becomes 0, which falls below
// the smallest side and is refused.
Engine::Vec2i ReadSize(const std::string& text) {
    const auto sides = Engine::Split(text, 'x');
    const Engine::Vec2i size{Engine::ParseNumber<int>(sides.front()).value_or(0),
                             Engine::ParseNumber<int>(sides.back()).value_or(0)};
    // The count matters too: "800" alone gives one part, which is both front and back and would
    // otherwise pass as 800 by 800. Both limits are themselves allowed.
    if (sides.size() != 2 || size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw CLI::ValidationError("--size", "must be like 1280x720");
    }
    return size;
}

// An empty answer means that the address is accepted.
std::string ComplaintAboutUrl(const std::string& url) {
    return Engine::IsWebAddress(url) ? "" : "must begin with http:// or https://";
}

std::string ComplaintAboutEndpoint(const std::string& text) {
    return Server::Endpoint::Parse(text) ? "" : "must be HOST:PORT";
}

}  // namespace

void GameOptions::AddTo(CLI::App& app) {
    // A mistake on the command line prints the whole help along with the error.
    app.failure_message(CLI::FailureMessage::help);
    app.set_version_flag("--version", fmt::format("Zuraz Udez {}", Engine::Application::Version()));
    app.add_option("--data-dir", dataFolder, "The folder of the save and the settings")->type_name("DIR");
    auto* backendOption = app.add_option("--backend", backendUrl, "A shared backend, in place of the built-in one");
    backendOption->type_name("URL")->check(ComplaintAboutUrl);
    auto* roomsOption = app.add_option("--rooms", rooms, "A shared room server, in place of the built-in one");
    roomsOption->type_name("HOST:PORT")->check(ComplaintAboutEndpoint);
    // Contradicts both server options, so the parse fails if it is given with either.
    app.add_flag("--offline", offline, "Play as if there were no network")->excludes(backendOption, roomsOption);
    app.add_option_function<std::string>(
           "--size",
           [this](const std::string& text) {
               // Throws on a bad size, so `sizeChosen` is set only along with a size that was
               // accepted.
               size = ReadSize(text);
               sizeChosen = true;
           },
           "The window's size; without it, the size that it had when last closed, within the screen")
        ->type_name("WxH");
    app.add_flag("--fullscreen", fullscreen, "Fill the screen; F11 switches");
    app.add_option("--link", link, "The link that the game is opened by")->type_name("URL");
    auto* developerOption = app.add_flag("--dev", developerMode, "The developer's keys, and the tuning panel on F1");
    app.add_option("--scene", firstScene, "Start in this scene")->type_name("NAME")->needs(developerOption);
}

std::filesystem::path DefaultDataFolder() {
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    const char* const home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is ignored, just like an unset one. With /data the result is
    // /data/zuraz-udez; without it, a HOME of /home/me gives /home/me/.local/share/zuraz-udez.
    const bool isUsable = dataHome && std::filesystem::path(dataHome).is_absolute();
    return (isUsable ? dataHome : std::filesystem::path(home ? home : ".") / ".local/share") / "zuraz-udez";
}

}  // namespace ZurazUdez
