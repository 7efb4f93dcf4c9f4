/*
 * Lets two RoomClients meet through a real relay in the same process. The clients act on what
 * arrived when Dispatch is called, so each wait goes through Once, which dispatches both until its
 * condition holds or time runs out. FarewellFor adds a stranger on a bare link, who breaks the
 * rules that a RoomClient keeps.
 */
#include "services/rooms/RoomClient.h"

#include "server/rooms/Relay.h"
#include "support/EngineTest.h"
#include "support/Eventually.h"

namespace Services {
namespace {

using namespace Protocol;

class RoomClients : public EngineTest {
protected:
    template <class Condition>
    bool Once(Condition condition) {
        return Eventually([&] {
            // Empties both clients before it looks at the condition; the second gets its turn
            // whenever the first has nothing left.
            while (first.Dispatch() || second.Dispatch()) {
            }
            return condition();
        });
    }

    // The first client creates the room and so is its master and player 1. The last wait covers
    // both sides, as the first may learn of the second later than the second itself knows that it
    // is in.
    void MeetInARoom() {
        first.Connect(server);
        second.Connect(server);
        ASSERT_TRUE(Once([&] { return first.IsConnectedAndReady() && second.IsConnectedAndReady(); }));
        first.CreateRoom("Room");
        ASSERT_TRUE(Once([&] { return first.InRoom(); }));
        second.JoinRandomRoom();
        ASSERT_TRUE(Once([&] { return second.InRoom() && first.Players().size() == 2; }));
    }

    // Why the relay ends the connection of a stranger who sends that.
    std::optional<Farewell> FarewellFor(uint32_t version, const std::string& packet) {
        Link link(1);
        const PeerId peer = link.Connect(*Address::Resolve(server.host, server.port), version);
        std::optional<Farewell> farewell;
        EXPECT_TRUE(Eventually([&] {
            const auto event = link.Next();
            // The packet is sent in reply to the first one from the relay. With a wrong version
            // the farewell comes instead, so the packet may then be empty.
            if (event && event->kind == LinkEvent::Kind::Packet) link.Send({&peer, 1}, packet, Delivery::Sure);
            if (event && event->kind == LinkEvent::Kind::Disconnected) farewell = event->farewell;
            return farewell.has_value();
        }));
        return farewell;
    }

    // Optional, so that a test can stop the server by reset. It must stay above server, which is
    // initialised from its address.
    std::optional<Server::Relay> relay{std::in_place};
    const RoomServer server{relay->Address().host, relay->Address().port};
    RoomClient first, second;
};

TEST_F(RoomClients, PropertiesSetInARoomStayBehindInIt) {
    // Set outside any room, so it belongs to the client and goes along into each room, unlike
    // deathTime below.
    second.SetPlayerProperties({{{"icon", 4}}});
    MeetInARoom();
    second.SetPlayerProperties({{{"deathTime", 2.5}}});
    ASSERT_TRUE(Once([&] { return first.Players()[1].properties.Get<double>("deathTime") == 2.5; }));

    second.LeaveRoom(true);
    ASSERT_TRUE(Once([&] { return second.IsConnectedAndReady(); }));
    second.JoinRoom("Room");
    // The returning client is a new player with number 3; the 2 is not given out again.
    ASSERT_TRUE(Once([&] { return first.FindPlayer(3); }));
    EXPECT_THAT(first.FindPlayer(3)->properties.entries, testing::ElementsAre(Property{"icon", 4}));
}

TEST_F(RoomClients, TheMasterIsHandedOverAndAStoppedServerIsNoticed) {
    MeetInARoom();
    std::string heard;
    Referable listener;
    // When playerLeft is raised, the new master must already be known, though masterSwitched only
    // follows after it.
    second.playerLeft.Add(&listener, [&] { heard += second.IsMasterClient() ? "left, " : "left too early, "; });
    second.masterSwitched.Add(&listener, [&] { heard += "master, "; });
    second.leftRoom.Add(&listener, [&] { heard += "out, "; });
    second.disconnected.Add(&listener, [&] { heard += "disconnected"; });

    first.Disconnect();
    ASSERT_TRUE(Once([&] { return second.IsMasterClient(); }));
    relay.reset();
    ASSERT_TRUE(Once([&] { return second.State() == ClientState::Disconnected; }));
    EXPECT_EQ(heard, "left, master, out, disconnected");
    EXPECT_EQ(second.Failure(), Farewell::ServerStopped);
}

TEST_F(RoomClients, StrangersAreToldWhyTheyAreSentAwayAndDisturbNobody) {
    MeetInARoom();
    EXPECT_EQ(FarewellFor(kVersion + 1, {}), Farewell::OtherVersion);
    EXPECT_EQ(FarewellFor(kVersion, std::string(3 * kMaxRequestBytes, 'x')), Farewell::BadMessage);
    // The room still works after both strangers: what one client sets reaches the other.
    first.SetRoomProperties({{{"arenaIndex", 1}}});
    EXPECT_TRUE(Once([&] { return second.RoomProperties().Find("arenaIndex"); }));
}

}  // namespace
}  // namespace Services
