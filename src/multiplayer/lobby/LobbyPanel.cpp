/*
 * Leads the player from login through choosing, creating or joining a room, and back to the main
 * menu. Buttons mostly just send a request to the room client; the panels then change when its
 * events come back, through the handlers bound in OnCreate. One subpanel shows at a time, and
 * switching also hides the progress indicator. The room list is kept in two maps by room name, one
 * of what the server last said and one of the rows on screen, and each update brings the second
 * into line with the first.
 */
#include "multiplayer/lobby/LobbyPanel.h"

#include "app/SceneNames.h"
#include "app/save/DataManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/general/SDInterpolator.h"
#include "framework/localization/Localization.h"
#include "multiplayer/MultiplayerSettings.h"
#include "multiplayer/ZurazUdezMultiplayerConstants.h"
#include "multiplayer/kart/KartSetup.h"
#include "multiplayer/lobby/PlayerListEntry.h"
#include "multiplayer/lobby/RoomListEntry.h"
#include "services/rooms/Network.h"

namespace ZurazUdez::MultiPlayer {

using Services::Network;
using Services::Rooms;

namespace {

const Registered<LobbyPanel> registered;

constexpr uint16_t kPlayerTtlMilliseconds = 10'000;
constexpr uint8_t kRandomRoomPlayers = 8;
constexpr float kLoadingSmoothTime = 0.25f, kLoadingLead = 0.01f, kPauseAfterLoad = 0.25f;

std::string RandomRoomName() {
    return Localization::Format("ARENA_ROOM_NAME", kArenaSheet, Random().Int(1000, 10'000));
}

uint8_t PlayerLimit(std::string_view text) {
    const int written = ParseNumber<uint8_t>(Trim(text)).value_or(0);
    // Text that is no number counts as 0 and so ends at the minimum. The settings' maxPlayers must
    // not be below kMinPlayers, as std::clamp needs its bounds in order.
    return static_cast<uint8_t>(std::clamp(written, Protocol::kMinPlayers, MultiplayerSettings::Instance().maxPlayers));
}

}  // namespace

void LobbyPanel::Describe(Schema<LobbyPanel>& schema) {
    using Self = LobbyPanel;
    schema.Required("subPanels", &Self::subPanels)
        .Required("statusLabel", &Self::statusLabel)
        .Required("progressIndicator", &Self::progressIndicator)
        .Required("loadingPanel", &Self::loadingPanel)
        .Required("loadingProgressBar", &Self::loadingProgressBar)
        .Required("playerNameinputField", &Self::playerNameinputField)
        .Required("loginButton", &Self::loginButton)
        .Required("roomNameInputField", &Self::roomNameInputField)
        .Required("maxPlayersInputField", &Self::maxPlayersInputField)
        .Required("createRoomButton", &Self::createRoomButton)
        .Required("roomListContent", &Self::roomListContent)
        .Required("roomListEntryPrefab", &Self::roomListEntryPrefab)
        .Required("noRoomsNote", &Self::noRoomsNote)
        .Required("roomTitle", &Self::roomTitle)
        .Required("roomHint", &Self::roomHint)
        .Required("insideRoomContent", &Self::insideRoomContent)
        .Required("playerListEntryPrefab", &Self::playerListEntryPrefab)
        .Required("startGameButton", &Self::startGameButton)
        .Required("scrollSnap", &Self::scrollSnap)
        .Required("pageButtons", &Self::pageButtons)
        .Field("joinSound", &Self::joinSound)
        .Field("leaveSound", &Self::leaveSound)
        .Watch("arenaIndex", &Self::arenaIndex);
    // SetActivePanel is overloaded, and the cast picks the version that takes an object.
    schema.Method("SetActivePanel", static_cast<void (Self::*)(SceneObject*)>(&Self::SetActivePanel))
        .Method("ValidatePlayerName", &Self::ValidatePlayerName)
        .Method("OnLoginButtonClicked", &Self::OnLoginButtonClicked)
        .Method("OnCreateRoomMenuButtonClicked", &Self::OnCreateRoomMenuButtonClicked)
        .Method("OnJoinRandomRoomMenuButtonClicked", &Self::OnJoinRandomRoomMenuButtonClicked)
        .Method("OnRoomListMenuButtonClicked", &Self::OnRoomListMenuButtonClicked)
        .Method("OnBackButtonClicked", &Self::OnBackButtonClicked)
        .Method("OnCancelCreateRoomButtonClicked", &Self::OnCancelCreateRoomButtonClicked)
        .Method("ValidateRoomName", &Self::ValidateRoomName)
        .Method("ValidatePlayerCount", &Self::ValidatePlayerCount)
        .Method("ChangePlayerCount", &Self::ChangePlayerCount)
        .Method("OnCreateRoomButtonClicked", &Self::OnCreateRoomButtonClicked)
        .Method("OnArenaSelected", &Self::OnArenaSelected)
        .Method("OnStartGameButtonClicked", &Self::OnStartGameButtonClicked)
        .Method("OnLeaveGameButtonClicked", &Self::OnLeaveGameButtonClicked)
        .Method("Back", &Self::Back);
}

void LobbyPanel::OnCreate() {
    const MultiplayerSettings& settings = MultiplayerSettings::Instance();
    Shared<Network>().FollowLevelLoads(settings.multiplayerSceneNames);
    playerNameinputField->SetText(DataManager::LocalData().displayName);
    ValidatePlayerName(playerNameinputField->GetText());
    maxPlayersInputField->SetText(std::to_string(settings.maxPlayers));
    roomNameInputField->SetText(RandomRoomName());

    Services::RoomClient& rooms = Rooms();
    // Connecting is what opens the Select panel; the login button itself only starts the attempt.
    rooms.connected.Add(this, [this] { SetActivePanel(ELobbySubpanel::Select); });
    rooms.disconnected.Add(this, &LobbyPanel::OnDisconnected);
    rooms.refused.Add(this, &LobbyPanel::OnRefused);
    rooms.roomListUpdated.Add(this, &LobbyPanel::OnRoomListUpdate);
    rooms.leftLobby.Add(this, &LobbyPanel::OnLeftLobby);
    rooms.joinedRoom.Add(this, &LobbyPanel::OnJoinedRoom);
    rooms.leftRoom.Add(this, &LobbyPanel::OnLeftRoom);
    rooms.playerEntered.Add(this, &LobbyPanel::OnPlayerEnteredRoom);
    rooms.playerLeft.Add(this, &LobbyPanel::OnPlayerLeftRoom);
    rooms.playerPropertiesUpdated.Add(this, &LobbyPanel::OnPlayerPropertiesUpdate);
    rooms.roomPropertiesUpdated.Add(this, &LobbyPanel::OnRoomPropertiesUpdate);
}

void LobbyPanel::OnStart() {
    loadingPanel->SetActive(false);
    // A connection that is still up makes a new login needless.
    SetActivePanel(Rooms().IsConnectedAndReady() ? ELobbySubpanel::Select : ELobbySubpanel::Login);
    AudioManager::Instance()->PlayMusicTrack(MusicTracks::Events, true);
}

void LobbyPanel::OnUpdate() {
    ShowStatus();
    if (Input().WasPressed(Key::Escape)) OnBackKey();
}

void LobbyPanel::ShowStatus() {
    const auto failure = Rooms().Failure();
    // A failure takes precedence over the connection's state for as long as it is reported.
    const std::string_view status = failure ? EnumName(*failure) : EnumName(Rooms().State());
    // This runs every frame, so the text is looked up and set only when the status has changed.
    if (std::exchange(shownStatus, status) == status) return;
    // The name in capitals completes the key, so a new state or failure needs its own entry in the
    // arena's sheet.
    const std::string& text = Localization::GetLocalizedString("ARENA_STATE_" + ToUpper(status), kArenaSheet);
    statusLabel->SetText(Localization::Format("ARENA_STATUS", kArenaSheet, text));
}

void LobbyPanel::SetActivePanel(SceneObject* panel) {
    // A switch of panels ends any wait on show. Whoever wants the indicator on the new panel must
    // turn it on after this call, as OnJoinRandomRoomMenuButtonClicked does.
    progressIndicator->SetActive(false);
    for (const Ref<SceneObject>& subPanel : subPanels) subPanel->SetActive(subPanel == panel);
}

// Goes back one step at a time: out of a room first, then from creating or listing rooms to
// Select, and from the other panels to the main menu, which also disconnects.
void LobbyPanel::OnBackKey() {
    if (Rooms().InRoom()) return OnLeaveGameButtonClicked();
    IsShowing(ELobbySubpanel::CreateRooom) || IsShowing(ELobbySubpanel::RoomList) ? OnBackButtonClicked() : Back();
}

void LobbyPanel::OnLoginButtonClicked() {
    // The nickname and the icon are set before connecting, so that the player already has them on
    // entering a room.
    Rooms().SetNickname(playerNameinputField->GetText());
    Rooms().SetPlayerProperties({{{PLAYER_ICON_INDEX_KEY, KartSetup::Own().characterIndex}}});
    Log::Info("is connected and ready: {}", Rooms().IsConnectedAndReady() ? "True" : "False");
    Shared<Network>().Connect();
    // Stays off while the attempt runs, so that a second press cannot start another.
    loginButton->SetInteractable(false);
    progressIndicator->SetActive(true);
}

void LobbyPanel::OnDisconnected() {
    // The cached rooms belong to the lost connection and would be out of date after the next
    // login.
    OnLeftLobby();
    SetActivePanel(ELobbySubpanel::Login);
    ValidatePlayerName(playerNameinputField->GetText());
}

void LobbyPanel::OnJoinRandomRoomMenuButtonClicked() {
    SetActivePanel(ELobbySubpanel::JoinRandomRoom);
    Rooms().JoinRandomRoom();
    progressIndicator->SetActive(true);
}

void LobbyPanel::OnRoomListMenuButtonClicked() {
    Rooms().JoinLobby();
    SetActivePanel(ELobbySubpanel::RoomList);
}

void LobbyPanel::OnBackButtonClicked() {
    Rooms().LeaveLobby();
    SetActivePanel(ELobbySubpanel::Select);
}

void LobbyPanel::ValidatePlayerCount(std::string_view text) {
    // Setting the text with notice could call this handler again from within itself.
    maxPlayersInputField->SetTextWithoutNotify(std::to_string(PlayerLimit(text)));
}

void LobbyPanel::ChangePlayerCount(int step) {
    // The field's text is limited before the step and the sum after it, so a step up from the
    // maximum stays at the maximum.
    ValidatePlayerCount(std::to_string(PlayerLimit(maxPlayersInputField->GetText()) + step));
}

void LobbyPanel::OnCreateRoomButtonClicked() {
    Rooms().CreateRoom(roomNameInputField->GetText(),
                       {PlayerLimit(maxPlayersInputField->GetText()), kPlayerTtlMilliseconds});
    progressIndicator->SetActive(true);
}

void LobbyPanel::OnRefused(Protocol::Refusal reason) {
    // Finding no open room is not an error to the player: one is created in its place, and the
    // panel with its indicator stays until joinedRoom or another refusal. Other refusals lead back
    // to Select.
    if (reason == Protocol::Refusal::NoRandomRoom) return Rooms().CreateRoom(RandomRoomName(), {kRandomRoomPlayers});
    SetActivePanel(ELobbySubpanel::Select);
}

// The span holds changes and not the whole list, so a cached room that it does not name stays as
// it was.
void LobbyPanel::OnRoomListUpdate(std::span<const Protocol::RoomInfo> rooms) {
    for (const Protocol::RoomInfo& room : rooms) {
        // Erased first because emplace would leave an existing entry untouched. It also frees the
        // room's own place, so a known room can be updated when the cache is full, while a new one
        // is then passed over. A closed or removed room is simply not put back.
        cachedRoomList.erase(room.name);
        const bool isListed = room.isOpen && !room.removedFromList;
        if (isListed && cachedRoomList.size() < Protocol::kMaxRooms) cachedRoomList.emplace(room.name, room);
    }

    // Rows that stay are kept, so that an update takes no button from under a finger.
    std::erase_if(roomListEntries, [&](const auto& entry) {
        if (cachedRoomList.contains(entry.first)) return false;
        // The row's object goes together with its entry, or it would stay on screen with nothing
        // pointing to it.
        Destroy(&entry.second->Object());
        return true;
    });
    for (const auto& [name, room] : cachedRoomList) {
        // For a new room the lookup adds an empty reference, which the next line fills with a row.
        // Known rooms keep their row and only have its figures refreshed.
        Ref<RoomListEntry>& row = roomListEntries[name];
        if (!row) row = &Instantiate(*roomListEntryPrefab, roomListContent);
        row->Initialize(name, room.playerCount, room.maxPlayers);
    }
    noRoomsNote->SetActive(cachedRoomList.empty());
}

void LobbyPanel::OnLeftLobby() {
    cachedRoomList.clear();
    // With the cache empty, an update without changes removes all the rows.
    OnRoomListUpdate({});
    // The update has just turned the note on, but outside the lobby an empty list does not mean
    // that there are no rooms.
    noRoomsNote->SetActive(false);
}

void LobbyPanel::Back() {
    // Escape and the buttons can still call this while the scene loads, and a second load must not
    // start.
    if (loadingScene) return;
    Rooms().Disconnect();
    StartRoutine(LoadScene(std::string(kMainMenuScene)));
}

// The name is taken by value because the routine runs on after its caller has returned, when a
// reference could point to a string that is gone.
Routine LobbyPanel::LoadScene(std::string scene) {
    loadingScene = true;
    loadingPanel->SetActive(true);
    FloatSDInterpolator shownProgress(kLoadingSmoothTime);
    // Lets the loading panel appear before the load begins.
    co_await NextFrame();

    SceneOperation load = Scenes::LoadAsync(scene);
    // The new scene is held back until the load reports kReadyProgress. The loop relies on
    // activation being allowed there, since the load is not done before the scene is activated.
    load.AllowActivation(false);
    while (!load.IsDone()) {
        // The bar moves smoothly towards a point slightly ahead of the real progress: at 0.5 it
        // aims for 0.51.
        shownProgress.targetValue = load.Progress() + kLoadingLead;
        loadingProgressBar->SetFillAmount(shownProgress.Value());
        if (load.Progress() >= SceneOperation::kReadyProgress) load.AllowActivation(true);
        co_await NextFrame();
    }
    co_await Seconds(kPauseAfterLoad);
    // Cleared only after the pause, so Back stays without effect during it as well.
    loadingScene = false;
}

}  // namespace ZurazUdez::MultiPlayer
