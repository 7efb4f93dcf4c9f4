/*
 * Takes the real lobby through login, room creation, joining, a change of host and the start of a
 * match, with bare clients on a relay as the other players. Clicks wait until their control can be
 * tapped, so they also serve to wait for the network. One test uses the menu fixture instead and
 * checks how the equipped tires travel from the save through the setup's arguments to a race
 * ticket.
 */
#include "engine/ui/controls/ScrollView.h"
#include "multiplayer/ArenaTest.h"
#include "multiplayer/kart/KartSetup.h"
#include "multiplayer/lobby/MultiplayerLoader.h"
#include "race/data/TeamComponentData.h"
#include "support/MenuTest.h"

namespace ZurazUdez::MultiPlayer {
namespace {

using Lobby = ArenaTest;
using EnteringTheArena = MenuTest;

TEST_F(EnteringTheArena, TheDefaultTiresAreSentAsTheTeamWritesThemAndEitherFormIsRead) {
    Save().equippedTeam->tiresID = "-1";
    OpenMenu();
    MultiplayerLoader::PassPlayerData();
    // The tires are the fifth argument, at index 4, and keep the -1 of the save.
    EXPECT_EQ(Protocol::ValueAt<int>(KartSetup::Own().ToArguments(), 4), -1);
    // Both -1 and 99 must come out as the default tires.
    for (const int sent : {-1, 99}) {
        KartSetup setup;
        setup.tiresIndex = sent;
        TrackData ticket;
        setup.FillTicket(ticket);
        EXPECT_EQ(ticket.tiresSelection->Part(), MiniTires::Default) << sent;
    }
}

TEST_F(Lobby, AFailedOrLostConnectionOffersTheLoginAgain) {
    Get<InputField>("Nickname").SetText("");
    EXPECT_FALSE(CanTap("Connect"));
    // Takes the finder away and leaves an empty one, so connecting fails before any server is
    // reached; it is put back for the second attempt.
    const auto findRoomServer = std::exchange(Services::Launch().findRoomServer, {});
    Click("Nickname");
    Type("Me");
    Click("Connect");
    ASSERT_TRUE(Once([] { return Contains(Label("Status"), "can't be reached"); }));

    Services::Launch().findRoomServer = findRoomServer;
    Click("Connect");
    Click("QuickMatch");
    ASSERT_TRUE(Once([] { return Rooms().InRoom(); }));
    // Destroying the relay ends the connection from the server's side while the player is in a
    // room.
    relay.reset();
    ASSERT_TRUE(Once([] { return CanTap("Connect"); }));
    EXPECT_EQ(Label("Status"), "Connection Status: The server has shut down");
}

TEST_F(Lobby, ThePlayerLimitIsAByteWithinTwoAndEight) {
    LogIn();
    Click("OpenCreateRoom");
    auto& field = Get<InputField>("MaxPlayers");
    // 20 fits in a byte and is cut to 8, but 300 does not fit, so like -1 and abc it is no valid
    // number and gives the minimum of 2.
    const std::pair<std::string, std::string> cases[] = {{"5", "5"},   {"1", "2"},  {"20", "8"},
                                                         {"300", "2"}, {"-1", "2"}, {"abc", "2"}};
    for (const auto& [typed, shown] : cases) {
        field.onEndEdit(typed);
        EXPECT_EQ(field.GetText(), shown) << typed;
    }
}

TEST_F(Lobby, AGuestSeesTheHostsArenaAndTakesOverWhenTheHostGoes) {
    RoomClient& host = AddOther("Host", "Den");
    host.SetRoomProperties({{{kArenaIndexKey, 1}}});
    // An icon index far out of range must not keep the guest from showing the room.
    host.SetPlayerProperties({{{PLAYER_ICON_INDEX_KEY, 9999}}});
    LogIn();
    Click("OpenRoomList");
    ASSERT_TRUE(Once([] { return CanTap("Join"); }));
    EXPECT_EQ(Label("Count"), "1 / 8");
    Click("Join");
    Click("Ready");
    EXPECT_EQ(Get<ScrollView>("Arenas").CurrentPage(), 1);
    EXPECT_FALSE(CanTap("PreviousArena"));

    // Joins after the player, so that the player is next in line when the host leaves.
    RoomClient& guest = AddOther("Guest");
    host.Disconnect();
    // The click waits until the button can be tapped, which happens once the player has become
    // master.
    Click("PreviousArena");
    ASSERT_TRUE(Once([&] { return guest.RoomProperties().Get<int>(kArenaIndexKey) == 0; }));
    // The new guest is not ready yet, and that alone holds the start back.
    EXPECT_FALSE(CanTap("StartMatch"));
    guest.SetPlayerProperties({{{PLAYER_READY, true}}});
    Click("StartMatch");
    EXPECT_TRUE(Once([] { return Scenes::ActiveName() == "Arena Plaza"; }));
}

TEST_F(Lobby, AMasterCanLoadNothingButAnArena) {
    RoomClient& host = AddOther("Host", "Den");
    LogIn();
    Click("QuickMatch");
    ASSERT_TRUE(Once([] { return Rooms().InRoom(); }));
    // A kart sent while the lobby is showing must not be created either.
    host.SendToRoom(Protocol::Spawn{{1, 1}, std::string(Protocol::kKartTemplate), {}, {1}});
    host.SendToRoom(Protocol::LoadLevel{"Launcher"});
    // Being able to tap QuickMatch again shows that the player is out of the room.
    ASSERT_TRUE(Once([] { return CanTap("QuickMatch"); }));
    EXPECT_EQ(Scenes::ActiveName(), "Lobby");
    EXPECT_FALSE(FindComponent<KartMultiplayer>());
}

}  // namespace
}  // namespace ZurazUdez::MultiPlayer
