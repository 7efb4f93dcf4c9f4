// The main menu's way into the arena.
#pragma once

#include "engine/scene/Component.h"

namespace ZurazUdez::MultiPlayer {

class MultiplayerLoader : public Component {
public:
    static void Describe(Schema<MultiplayerLoader>& schema);

    static void LoadLobby();
    // Notes the hub's team, looks and level for the kart that the player will get, as the hub ends with the menu.
    static void PassPlayerData();
};

// Holds what the menu does not offer: it switches its object off.
class MultiplayerContainer : public Component {
    void OnStart() override { Object().SetActive(false); }
};

}  // namespace ZurazUdez::MultiPlayer
