// Goes from the lobby into the arena with the player, and has everyone make their kart once everyone has arrived.
// The master does the counting; when it changes, all report to the new one.
#pragma once

#include <set>

#include "services/rooms/NetworkView.h"

namespace ZurazUdez::MultiPlayer {

class PhotonRoomController : public Component, public Services::NetworkListener {
public:
    // If there is one.
    static void Dismiss();

private:
    void OnCreate() override;
    void OnRemoteCall(const Protocol::Call& call) override;

    void OnSceneLoaded(const std::string& scene);
    void ReportLoad();
    void RPC_LoadedGameScene(Protocol::Actor sender);
    void CreatePlayersIfAllArrived();
    void RPC_CreatePlayer();

    Ref<Services::NetworkView> pv;
    std::string currentSceneName;
    std::set<Protocol::Actor> playersInGame;
    bool hasCreatedPlayer = false;
};

}  // namespace ZurazUdez::MultiPlayer
