/*
 * Holds back the players until all clients have the arena loaded. Each client reports its loaded
 * arena with RPC_LoadedGameScene, and the senders are gathered in playersInGame. Once that set
 * covers the room, the master sends RPC_CreatePlayer, on which a client makes its own player. Each
 * scene load starts the count afresh.
 */
#include "multiplayer/lobby/PhotonRoomController.h"

#include "multiplayer/MultiplayerSettings.h"
#include "services/rooms/Network.h"

namespace ZurazUdez::MultiPlayer {

using Protocol::RemoteCall;
using Services::Rooms;

const Registered<PhotonRoomController> registered;

void PhotonRoomController::Dismiss() {
    if (auto* controller = FindComponent<PhotonRoomController>()) Destroy(&controller->Object());
}

void PhotonRoomController::OnCreate() {
    Object().KeepAcrossScenes();
    pv = &RequireComponent<Services::NetworkView>();
    Scenes::Loaded().Add(this, &PhotonRoomController::OnSceneLoaded);
    // A departure can complete the count: if players 1 and 2 have arrived and 3 leaves, nobody is
    // missing any more.
    Rooms().playerLeft.Add(this, &PhotonRoomController::CreatePlayersIfAllArrived);
    Rooms().masterSwitched.Add(this, &PhotonRoomController::ReportLoad);
}

void PhotonRoomController::OnRemoteCall(const Protocol::Call& call) {
    if (call.call == RemoteCall::RPC_LoadedGameScene) RPC_LoadedGameScene(call.sender);
    if (call.call == RemoteCall::RPC_CreatePlayer) RPC_CreatePlayer();
}

// The reset must come before ReportLoad, or this scene's arrivals would be judged by the last
// one's count and flag.
void PhotonRoomController::OnSceneLoaded(const std::string& scene) {
    currentSceneName = scene;
    playersInGame.clear();
    hasCreatedPlayer = false;
    ReportLoad();
}

void PhotonRoomController::ReportLoad() {
    if (MultiplayerSettings::Instance().IsArenaScene(currentSceneName)) pv->CallRemote(RemoteCall::RPC_LoadedGameScene);
}

void PhotonRoomController::RPC_LoadedGameScene(Protocol::Actor sender) {
    if (playersInGame.insert(sender).second) CreatePlayersIfAllArrived();
}

void PhotonRoomController::CreatePlayersIfAllArrived() {
    // The relay gives everyone a master's call, or nobody: so all have made their player if this client has.
    if (!Rooms().IsMasterClient() || hasCreatedPlayer) return;
    const auto hasArrived = [this](const Protocol::Player& player) { return playersInGame.contains(player.actor); };
    // Only those still in the room are asked about, so actors who have left may stay in the set.
    if (std::ranges::all_of(Rooms().Players(), hasArrived)) pv->CallRemote(RemoteCall::RPC_CreatePlayer);
}

void PhotonRoomController::RPC_CreatePlayer() {
    // The scene is tested first, so a call outside an arena does not use up the flag. A second
    // call in the same arena finds it set and makes nothing.
    if (!MultiplayerSettings::Instance().IsArenaScene(currentSceneName) || std::exchange(hasCreatedPlayer, true))
        return;
    Shared<Services::Network>().Instantiate(Protocol::kPlayerTemplate, Pose().Position(), {});
}

}  // namespace ZurazUdez::MultiPlayer
