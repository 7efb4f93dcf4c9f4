// The scene "Lobby": logging in, and finding or making a room (LobbyPanel.cpp), and waiting in one until the master
// starts the match (LobbyRoom.cpp).
#pragma once

#include <map>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "protocol/Messages.h"

namespace Engine {
// AudioClip, PlayerListEntry and RoomListEntry are only declared here, which is enough for the
// pointers and references below. Code that uses their members includes their headers itself.
struct AudioClip;
}

namespace ZurazUdez::MultiPlayer {

class PlayerListEntry;
class RoomListEntry;

// The values are indexes into subPanels, so the two must keep the same order: Login is 0 and
// InsideRoom is 5. A value added in the middle shifts all those after it.
enum class ELobbySubpanel { Login, Select, CreateRooom, JoinRandomRoom, RoomList, InsideRoom };

class LobbyPanel : public Component {
public:
    static void Describe(Schema<LobbyPanel>& schema);

    // at() throws if subPanels has no entry for the value, instead of reading past its end.
    void SetActivePanel(ELobbySubpanel panel) { SetActivePanel(subPanels.at(static_cast<size_t>(panel))); }
    void SetActivePanel(SceneObject* panel);
    // True only for the master, and only when everyone is ready.
    static bool CheckPlayersReady();
    // Public because a player's own row calls it from PlayerListEntry::ToggleReady.
    void LocalPlayerPropertiesUpdated();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void ShowStatus();
    bool IsShowing(ELobbySubpanel panel) const { return subPanels.at(static_cast<size_t>(panel))->IsActiveSelf(); }
    void OnBackKey();

    // Only an empty name turns the button off; a single space is enough to turn it on.
    void ValidatePlayerName(std::string_view name) { loginButton->SetInteractable(!name.empty()); }
    void OnLoginButtonClicked();
    void OnDisconnected();

    void OnCreateRoomMenuButtonClicked() { SetActivePanel(ELobbySubpanel::CreateRooom); }
    void OnJoinRandomRoomMenuButtonClicked();
    void OnRoomListMenuButtonClicked();
    void OnBackButtonClicked();
    void OnCancelCreateRoomButtonClicked() { SetActivePanel(ELobbySubpanel::Select); }
    void ValidateRoomName(std::string_view name) { createRoomButton->SetInteractable(!name.empty()); }
    void ValidatePlayerCount(std::string_view text);
    void ChangePlayerCount(int step);
    void OnCreateRoomButtonClicked();
    void OnRefused(Protocol::Refusal reason);
    void OnRoomListUpdate(std::span<const Protocol::RoomInfo> rooms);
    void OnLeftLobby();

    void OnJoinedRoom();
    void OnLeftRoom();
    void AddPlayerRow(const Protocol::Player& player);
    void OnPlayerEnteredRoom(const Protocol::Player& player);
    void OnPlayerLeftRoom(Protocol::Actor actor, double time);
    void OnPlayerPropertiesUpdate(Protocol::Actor actor, const Protocol::Properties& changes);
    void OnRoomPropertiesUpdate(const Protocol::Properties& changes);
    void RefreshRoom();
    void OnArenaSelected(int index);
    void OnStartGameButtonClicked();
    void OnLeaveGameButtonClicked();

    void Back();
    // The name is taken by value: a coroutine keeps its parameters in its own frame, where a
    // reference could outlive the string it names.
    Routine LoadScene(std::string scene);

    // By ELobbySubpanel.
    std::vector<Ref<SceneObject>> subPanels;
    Ref<Text> statusLabel, roomTitle, roomHint;
    Ref<SceneObject> progressIndicator, loadingPanel, noRoomsNote;
    Ref<Image> loadingProgressBar;
    Ref<SceneObject> roomListContent, insideRoomContent;
    Ref<RoomListEntry> roomListEntryPrefab;
    Ref<PlayerListEntry> playerListEntryPrefab;
    Ref<InputField> playerNameinputField, roomNameInputField, maxPlayersInputField;
    Ref<Button> loginButton, createRoomButton, startGameButton;
    // One page for each arena.
    Ref<ScrollView> scrollSnap;
    std::vector<Ref<SceneObject>> pageButtons;
    std::shared_ptr<AudioClip> joinSound, leaveSound;

    std::map<std::string, Protocol::RoomInfo> cachedRoomList;
    std::map<std::string, Ref<RoomListEntry>> roomListEntries;
    // An entry and its row's object must go together, since RefreshRoom uses each row found here.
    std::map<Protocol::Actor, Ref<PlayerListEntry>> playerListEntries;
    bool loadingScene = false;
    // An index into MultiplayerSettings::multiplayerSceneNames. OnLeftRoom does not reset it, so a
    // master who joins another room offers the value it then has.
    int arenaIndex = 0;
    // A view owns no characters, so the text it is set to must outlive it.
    std::string_view shownStatus;
};

}  // namespace ZurazUdez::MultiPlayer
