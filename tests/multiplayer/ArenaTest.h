// The fixture for the real game in the lobby, on a real relay, with other players who are bare clients.
#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "framework/localization/Localization.h"
#include "multiplayer/ZurazUdezMultiplayerConstants.h"
#include "multiplayer/kart/KartMultiplayer.h"
#include "server/rooms/Relay.h"
#include "services/LaunchSettings.h"
#include "services/rooms/Network.h"
#include "support/Eventually.h"
#include "support/UiTest.h"

namespace ZurazUdez::MultiPlayer {

using Services::RoomClient;
using Services::Rooms;

class ArenaTest : public UiTest {
protected:
    ArenaTest() {
        Services::Launch().findRoomServer = [this] { return server; };
        Localization::SwitchLanguage("EN");
        Scenes::Load("Lobby");
        RunSeconds(1);
    }

    // Runs the game and the others. The player's kart stands still meanwhile, however long the network takes.
    template <class Condition>
    [[nodiscard]] bool Once(Condition condition) {
        return Eventually([&] {
            if (BaseKart* kart = BaseKart::PlayerKart()) kart->SetPowerupSpeedMultiplier(0);
            RunFrames(1);
            for (RoomClient& other : others) {
                while (other.Dispatch()) {
                }
            }
            return static_cast<bool>(condition());
        });
    }

    static bool CanTap(const std::string& name) { return std::ranges::count(Reachable(), name) > 0; }
    static std::string Label(std::string_view name) { return Get<Text>(name).GetText(); }

    void Click(const std::string& name) {
        ASSERT_TRUE(Once([&] { return CanTap(name); })) << name;
        RunSeconds(0.6f);
        Tap(name);
    }

    void LogIn() {
        Get<InputField>("Nickname").SetText("Me");
        Click("Connect");
        ASSERT_TRUE(Once([] { return Rooms().IsConnectedAndReady(); }));
    }

    // Into the room of that name, which they create, or else into any.
    RoomClient& AddOther(std::string_view nickname, std::string_view newRoom = {}) {
        RoomClient& other = others.emplace_back();
        other.SetNickname(nickname);
        other.Connect(server);
        EXPECT_TRUE(Once([&] { return other.IsConnectedAndReady(); }));
        newRoom.empty() ? other.JoinRandomRoom() : other.CreateRoom(newRoom);
        EXPECT_TRUE(Once([&] { return other.InRoom(); }));
        return other;
    }

    // Until the game has heard all that they have said.
    void Hear(RoomClient& other) {
        other.SetPlayerProperties({{{"mark", ++marks}}});
        ASSERT_TRUE(Once([&] {
            const Protocol::Player* const player = Rooms().FindPlayer(other.LocalActor());
            return player && player->properties.Get<int>("mark") == marks;
        }));
        RunFrames(2);
    }

    std::optional<Server::Relay> relay{std::in_place};
    Services::RoomServer server{relay->Address().host, relay->Address().port};
    std::deque<RoomClient> others;

private:
    int marks = 0;
};

}  // namespace ZurazUdez::MultiPlayer
