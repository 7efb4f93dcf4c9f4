/*
 * Loads the arena's settings, checks them, and answers questions about its list of arena scenes.
 * Instance fetches the asset on the first call and keeps it, so later callers share one object and
 * see each other's changes. The limits are checked as part of loading an asset, not when the
 * built-in defaults are used.
 */
#include "multiplayer/MultiplayerSettings.h"

#include "protocol/Messages.h"

namespace ZurazUdez::MultiPlayer {
namespace {

const Registered<MultiplayerSettings> registered;

void Check(const MultiplayerSettings& settings) {
    if (settings.maxPlayers < Protocol::kMinPlayers || settings.maxPlayers > Protocol::kMaxPlayers) {
        throw std::runtime_error("a room cannot hold that many players");
    }
    if (settings.matchDuration <= 0) throw std::runtime_error("a match must take some time");
}

}  // namespace

void MultiplayerSettings::Describe(Schema<MultiplayerSettings>& schema) {
    schema.Field("maxPlayers", &MultiplayerSettings::maxPlayers)
        .Field("lobbySceneName", &MultiplayerSettings::lobbySceneName)
        .Field("multiplayerSceneName", &MultiplayerSettings::multiplayerSceneName)
        .Required("multiplayerSceneNames", &MultiplayerSettings::multiplayerSceneNames)
        .Field("matchDuration", &MultiplayerSettings::matchDuration)
        .AfterLoad(Check);
}

MultiplayerSettings& MultiplayerSettings::Instance() {
    auto& instance = Shared<std::shared_ptr<MultiplayerSettings>>();
    if (!instance) instance = Resources::TryLoad<MultiplayerSettings>("MultiplayerSettings");
    if (!instance) instance = std::make_shared<MultiplayerSettings>();
    return *instance;
}

bool MultiplayerSettings::IsArenaScene(std::string_view scene) const {
    return std::ranges::count(multiplayerSceneNames, scene) > 0;
}

// With three arenas 0, 1 and 2 come back unchanged, while -1 and 3 give 0. An empty list gives 0
// too, so the result alone does not prove that there is an arena to index.
int MultiplayerSettings::KnownArenaIndex(int index) const {
    return index >= 0 && index < std::ssize(multiplayerSceneNames) ? index : 0;
}

}  // namespace ZurazUdez::MultiPlayer
