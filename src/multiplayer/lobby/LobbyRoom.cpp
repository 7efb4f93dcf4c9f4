// The lobby from joining a room to the start of its match.
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/AudioManager.h"
#include "framework/localization/Localization.h"
#include "multiplayer/MultiplayerSettings.h"
#include "multiplayer/ZurazUdezMultiplayerConstants.h"
#include "multiplayer/lobby/LobbyPanel.h"
#include "multiplayer/lobby/PlayerListEntry.h"
#include "services/rooms/Network.h"

namespace ZurazUdez::MultiPlayer {

using Services::Rooms;

namespace {

// A player who has not published the property yet counts as not ready.
bool IsReady(const Protocol::Player& player) {
    return player.properties.Get<bool>(PLAYER_READY).value_or(false);
}

}  // namespace

// There is no minimum number of players: a master who is alone passes once they are ready
// themselves.
bool LobbyPanel::CheckPlayersReady() {
    return Rooms().IsMasterClient() && std::ranges::all_of(Rooms().Players(), IsReady);
}

// The rows must exist before RefreshRoom, which puts the master's badge on one of them.
void LobbyPanel::OnJoinedRoom() {
    SetActivePanel(ELobbySubpanel::InsideRoom);
    roomTitle->SetText(Rooms().RoomName());
    for (const Protocol::Player& player : Rooms().Players()) AddPlayerRow(player);
    RefreshRoom();
    Rooms().SetPlayerProperties({{{PLAYER_LOADED_LEVEL, false}}});
    // The master publishes their arena for the others. A client who joins later takes it from the
    // room's full properties, handled as if they had all just changed.
    Rooms().IsMasterClient() ? OnArenaSelected(arenaIndex) : OnRoomPropertiesUpdate(Rooms().RoomProperties());
}

void LobbyPanel::OnLeftRoom() {
    SetActivePanel(ELobbySubpanel::Select);
    // OnStartGameButtonClicked may have switched it on.
    loadingPanel->SetActive(false);
    // The map is emptied before the first row is destroyed, so nobody can reach a dying row
    // through it.
    for (const auto& [actor, row] : std::exchange(playerListEntries, {})) Destroy(&row->Object());
}

// The actor must not have a row yet: a second one would take over the map's entry, and the first
// could no longer be removed.
void LobbyPanel::AddPlayerRow(const Protocol::Player& player) {
    PlayerListEntry& row = Instantiate(*playerListEntryPrefab, insideRoomContent);
    row.InitializeWithPlayer(player);
    // Their own button is never scrolled out of sight.
    if (player.actor == Rooms().LocalActor()) row.Object().SetSiblingIndex(0);
    playerListEntries[player.actor] = &row;
}

void LobbyPanel::OnPlayerEnteredRoom(const Protocol::Player& player) {
    AddPlayerRow(player);
    AudioManager::Instance()->Play2DClip(joinSound);
    RefreshRoom();
}

void LobbyPanel::OnPlayerLeftRoom(Protocol::Actor actor, double /*time*/) {
    // For an unknown actor extract gives an empty node, which tests false, and nothing is
    // destroyed.
    if (const auto row = playerListEntries.extract(actor)) Destroy(&row.mapped()->Object());
    AudioManager::Instance()->Play2DClip(leaveSound);
    RefreshRoom();
}

void LobbyPanel::OnPlayerPropertiesUpdate(Protocol::Actor actor, const Protocol::Properties& changes) {
    const auto row = playerListEntries.find(actor);
    // Without the test for the key, a change to some other property, such as the score, would take
    // the tick away through value_or(false).
    if (row != playerListEntries.end() && changes.Find(PLAYER_READY)) {
        row->second->SetPlayerReady(changes.Get<bool>(PLAYER_READY).value_or(false));
    }
    RefreshRoom();
}

void LobbyPanel::LocalPlayerPropertiesUpdated() {
    startGameButton->Object().SetActive(CheckPlayersReady());
}

// Works everything out anew from the room instead of applying one change, so it also covers a
// departure that makes someone else the master.
void LobbyPanel::RefreshRoom() {
    LocalPlayerPropertiesUpdated();
    const bool isMaster = Rooms().IsMasterClient();
    for (const Ref<SceneObject>& button : pageButtons) button->SetActive(isMaster);
    // With raycasts off the pages ignore touches, but OnRoomPropertiesUpdate can still turn them
    // for the others.
    scrollSnap->RequireComponent<CanvasGroup>().blocksRaycasts = isMaster;
    for (const auto& [actor, row] : playerListEntries) row->ShowAsMaster(actor == Rooms().MasterActor());

    // When all are ready the master sees the start button and no hint, so only the others read
    // ARENA_WAIT_HOST. Until then everyone reads ARENA_WAIT_READY.
    const bool allAreReady = std::ranges::all_of(Rooms().Players(), IsReady);
    roomHint->Object().SetActive(!CheckPlayersReady());
    roomHint->SetText(
        Localization::GetLocalizedString(allAreReady ? "ARENA_WAIT_HOST" : "ARENA_WAIT_READY", kArenaSheet));
}

void LobbyPanel::OnArenaSelected(int index) {
    if (!Rooms().IsMasterClient()) return;
    arenaIndex = MultiplayerSettings::Instance().KnownArenaIndex(index);
    Rooms().SetRoomProperties({{{kArenaIndexKey, arenaIndex}}});
}

void LobbyPanel::OnRoomPropertiesUpdate(const Protocol::Properties& changes) {
    // The master made the choice, so their own pages stay put. An update without the key must stop
    // here too, or value_or(0) would send everyone to the first arena.
    if (Rooms().IsMasterClient() || !changes.Find(kArenaIndexKey)) return;
    arenaIndex = MultiplayerSettings::Instance().KnownArenaIndex(changes.Get<int>(kArenaIndexKey).value_or(0));
    scrollSnap->GoToPage(arenaIndex);
}

void LobbyPanel::OnStartGameButtonClicked() {
    MultiplayerSettings& settings = MultiplayerSettings::Instance();
    settings.multiplayerSceneName = settings.multiplayerSceneNames.at(arenaIndex);
    // Closed before the level loads, because PhotonRoomController waits for every player in the
    // room, and a late joiner would be one more.
    Rooms().CloseAndHideRoom();
    Shared<Services::Network>().LoadLevel(settings.multiplayerSceneName);
    // It also keeps a second tap from loading the arena twice.
    loadingPanel->SetActive(true);
}

void LobbyPanel::OnLeaveGameButtonClicked() {
    Rooms().LeaveRoom(true);
}

}  // namespace ZurazUdez::MultiPlayer
