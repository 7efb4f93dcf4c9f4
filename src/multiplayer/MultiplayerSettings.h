// The arena's scenes and limits: the asset "MultiplayerSettings".
#pragma once

#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"

namespace ZurazUdez::MultiPlayer {

struct MultiplayerSettings {
    static void Describe(Schema<MultiplayerSettings>& schema);
    // With the defaults when there is no such asset.
    static MultiplayerSettings& Instance();

    bool IsArenaScene(std::string_view scene) const;
    // An index that names no arena stands for the first.
    int KnownArenaIndex(int index) const;

    int maxPlayers = 8;
    std::string lobbySceneName = "Lobby";
    // The arena that this client last chose as the master.
    std::string multiplayerSceneName;
    std::vector<std::string> multiplayerSceneNames;
    // In minutes.
    float matchDuration = 15;
};

}  // namespace ZurazUdez::MultiPlayer
