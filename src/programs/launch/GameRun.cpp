/*
 * Brings the game up in a fixed order: data folder lock, built-in backend, engine runtime, launch
 * settings, then the first scene. The shared launch settings tell the rest of the game which
 * servers to use, so they are filled in before that scene loads. The built-in room server waits
 * until it is first asked for.
 */
#include "programs/launch/GameRun.h"

#include "engine/Vocabulary.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "framework/tuning/GameSettingsPanel.h"
#include "server/backend/Backend.h"
#include "server/rooms/Relay.h"
#include "services/LaunchSettings.h"

namespace ZurazUdez {
namespace {

// Without it the game still runs, offline.
std::unique_ptr<Server::Backend> StartBuiltInBackend(const GameOptions& options) try {
    if (options.offline || !options.backendUrl.empty()) return nullptr;
    return std::make_unique<Server::Backend>(Server::BackendOptions{.dataFolder = options.dataFolder / "server"});
} catch (const std::exception& error) {
    Log::Error("The built-in backend did not start: {}", error.what());
    return nullptr;
}

}  // namespace

GameRun::GameRun(const GameOptions& options) : GameRun(options, Engine::FolderLock(options.dataFolder)) {}

GameRun::GameRun(const GameOptions& options, Engine::FolderLock heldLock)
    : lock(std::move(heldLock)), backend(StartBuiltInBackend(options)), runtime(options.dataFolder) {
    Services::LaunchSettings& launch = Services::Launch();
    launch.backendIsBuiltIn = backend != nullptr;
    launch.backendUrl = backend ? backend->Url() : options.backendUrl;
    if (!launch.backendUrl.empty() && !launch.backendUrl.ends_with('/')) launch.backendUrl += '/';
    if (const auto rooms = Server::Endpoint::Parse(options.rooms)) {
        launch.findRoomServer = [server = Services::RoomServer{rooms->host, rooms->port}] { return server; };
    } else if (!options.offline) {
        // Captures this object, so the function must not be called after the GameRun is gone. With
        // --offline and no room server given, no function is set here.
        launch.findRoomServer = [this] { return BuiltInRoomServer(); };
    }
    launch.link = options.link;

    Shared<Screen>().size = options.size;
    Application::SetDeveloperMode(options.developerMode);
    if (options.developerMode) GameSettingsPanel::InstallKey();
    Scenes::Load(options.firstScene);
}

// Defined here because the header only declares Backend and Relay, and the unique_ptrs need the
// full types to delete them. Members go in reverse order: runtime, relay, backend, and the lock
// last.
GameRun::~GameRun() = default;

std::optional<Services::RoomServer> GameRun::BuiltInRoomServer() try {
    // Later calls reuse the same relay. After a failure the pointer is still null, so the next
    // call tries again.
    if (!relay) relay = std::make_unique<Server::Relay>();
    return Services::RoomServer{relay->Address().host, relay->Address().port};
} catch (const std::exception& error) {
    Log::Error("The built-in room server did not start: {}", error.what());
    return std::nullopt;
}

}  // namespace ZurazUdez
