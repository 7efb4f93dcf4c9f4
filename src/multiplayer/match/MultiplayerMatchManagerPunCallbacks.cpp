// Listens to the room during a match: it shows the ranking when at most one player is left, and returns to the lobby
// when the room has been left, by whatever way.
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventManager.h"
#include "modes/results/RaceResultsView.h"
#include "multiplayer/MultiplayerSettings.h"
#include "multiplayer/lobby/PhotonRoomController.h"
#include "multiplayer/match/MultiplayerMatchManager.h"
#include "multiplayer/match/Standings.h"
#include "services/rooms/Network.h"

namespace ZurazUdez::MultiPlayer {

using Services::Rooms;

class MultiplayerMatchManagerPunCallbacks final : public Component {
    using Self = MultiplayerMatchManagerPunCallbacks;

    void OnCreate() override {
        manager = &RequireComponent<MultiplayerMatchManager>();
        Rooms().playerPropertiesUpdated.Add(this, &Self::CheckMatchStatus);
        Rooms().playerLeft.Add(this, &Self::OnPlayerLeftRoom);
        Rooms().leftRoom.Add(this, &Self::OnLeftRoom);
        EventManager::StartListening(EZurazUdezEvent::GameStarted, this, &Self::CheckMatchStatus);
    }

    void OnStart() override {
        // The room was left, or the connection lost, while the arena was loading.
        if (Rooms().State() != Services::ClientState::Leaving && !Rooms().InRoom()) OnLeftRoom();
    }

    void OnUpdate() override {
        if (Application::IsDeveloperMode() && Input().WasPressed(Key::R)) ShowRanking();
    }

    void OnPlayerLeftRoom(Protocol::Actor /*actor*/, double time) {
        lastDeparture = time;
        CheckMatchStatus();
    }

    void CheckMatchStatus() {
        if (manager->HasGameStarted() && IsDecided(Rooms().Players(), lastDeparture > 0)) ShowRanking();
    }

    void ShowRanking() {
        if (manager->IsGameFinished()) return;
        Log::Info("Game must end");
        manager->Finish();
        RaceResultsView& results = *Ref(FindComponent<RaceResultsView>());
        results.SetMatchResults(Standings(Rooms().Players(), manager->StartTime(), lastDeparture));
        results.Show();
    }

    void OnLeftRoom() {
        Log::Info("Leaving Room");
        PhotonRoomController::Dismiss();
        Scenes::Load(MultiplayerSettings::Instance().lobbySceneName);
    }

    Ref<MultiplayerMatchManager> manager;
    // On the shared clock; 0 while nobody has left.
    double lastDeparture = 0;
};

// Keeps its canvas out of sight: a match's ranking is shown by the races' results screen.
class MultiplayeRresultsView final : public Component {
    void OnStart() override { RequireComponent<Canvas>().SetEnabled(false); }
};

const Registered<MultiplayerMatchManagerPunCallbacks, MultiplayeRresultsView> registered;

}  // namespace ZurazUdez::MultiPlayer
