/*
 * Drives a Switchboard without any network. The fixture hands it link events and is its Outbox as
 * well, so what it sends ends up in heard and whom it drops in dropped. Say passes in one message
 * and answers who heard something, which shows both the routing and, by an empty list, that a
 * message was ignored. The constructor sets up the room from which each test starts, and the clock
 * moves when a test calls AdvanceTo.
 */
#include "server/rooms/Switchboard.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"

namespace Server {
namespace {

using namespace Protocol;
using testing::ElementsAre;

const std::string kKart(kKartTemplate), kBall = std::string(kItemFolder) + "Ball";

// Peers 1, 2 and 3 are the actors of those numbers in the room "A" of four seats, each with a kart; 2 also has a ball.
class Rooms : public testing::Test, protected Outbox {
protected:
    // The order matters: actor numbers are given in the order of entry, so peers 1, 2 and 3 must
    // enter one after the other. Peer 3 names no room and gets into the only one there is. Peers 4
    // to 6 are connected but in no room. A kart carries the number of its actor, a ball the view
    // number of the kart it belongs to.
    Rooms() {
        Engine::Log::SetSink([](Engine::Log::Level, std::string_view) {});
        switchboard.AdvanceTo(now);
        for (PeerId peer = 1; peer <= 6; ++peer) Connect(peer);
        Say(1, CreateRoom{{}, "A", {4, 10'000}});
        Say(2, JoinRoom{{}, "A"});
        Say(3, JoinRoom{});
        for (Actor actor = 1; actor <= 3; ++actor) Say(actor, Spawn{{actor, 1}, kKart, {}, {int32_t{actor}}});
        Say(2, Spawn{{2, 2}, kBall, {}, {ViewId{2, 1}.Number()}});
    }
    ~Rooms() override { Engine::Log::SetSink({}); }

    void SendToEach(std::span<const PeerId> peers, Message message) override {
        // Each message is kept as Encode and Decode leave it, so the tests see what a client would
        // read.
        for (const PeerId peer : peers) heard[peer].push_back(*Decode(Encode(message)));
    }
    void Drop(PeerId peer, Farewell farewell) override { dropped[peer] = farewell; }

    void Connect(PeerId peer, uint32_t version = kVersion) {
        switchboard.Handle({.kind = LinkEvent::Kind::Connected, .peer = peer, .version = version});
    }
    void SayBytes(PeerId peer, std::string packet) {
        // Afterwards heard holds only what this packet caused, so a test must look at it before it
        // says the next thing.
        heard.clear();
        switchboard.Handle({.kind = LinkEvent::Kind::Packet, .peer = peer, .packet = std::move(packet)});
    }
    // Answers who heard anything of it.
    std::vector<PeerId> Say(PeerId peer, Message message) {
        SayBytes(peer, Encode(std::move(message)));
        std::vector<PeerId> hearers;
        for (const auto& [hearer, messages] : heard) hearers.push_back(hearer);
        return hearers;
    }
    template <class T>
    T Heard(PeerId peer, size_t index = 0) {
        // Throws if the peer heard too little or if that message is of another type, which fails
        // the test.
        return std::get<T>(heard[peer].at(index));
    }
    Refusal RefusalOf(PeerId peer, Message request) {
        Say(peer, std::move(request));
        return Heard<Refused>(peer).reason;
    }

    double now = 100;
    Switchboard switchboard{*this};
    // A map, so that Say lists the hearers in ascending order, as the expectations do.
    std::map<PeerId, std::vector<Message>> heard;
    std::map<PeerId, Farewell> dropped;
};

TEST_F(Rooms, EachMessageIsTakenOnlyFromWhoeverHasTheRightToIt) {
    const Values setup(10, 0);
    // The rows run in order in the same room and build on each other: the ball of 2 is still there
    // to be despawned after 3 has called DestroySelfRPC on it. Peer 4 is the outsider, and 1 is
    // the master, who alone may set room properties, load a level or call RPC_CreatePlayer.
    // Streams and calls do not come back to their sender, whereas properties and levels do.
    const struct {
        Message message;
        std::vector<PeerId> impostors;
        PeerId sender;
        std::vector<PeerId> hearers;
    } cases[] = {
        {Stream{{2, 1}}, {1, 3, 4}, 2, {1, 3}},
        {Call{{2, 1}, RemoteCall::Setup, setup}, {1, 3}, 2, {1, 3}},
        {Call{{2, 1}, RemoteCall::TurnToBomb}, {1, 3}, 2, {1, 3}},
        {Call{{2, 1}, RemoteCall::Explode}, {1, 3}, 2, {1, 3}},
        {Call{{2, 2}, RemoteCall::DestroySelfRPC}, {4}, 3, {1, 2}},
        {Call{kRoomView, RemoteCall::RPC_LoadedGameScene}, {4}, 3, {1}},
        {Call{kRoomView, RemoteCall::RPC_CreatePlayer}, {2, 3}, 1, {2, 3}},
        {Spawn{{3, 2}, kBall, {}, {ViewId{3, 1}.Number()}}, {1, 2}, 3, {1, 2}},
        {Despawn{{2, 2}}, {1, 3}, 2, {1, 3}},
        {SetPlayerProperties{3, {{{"dead", true}}}}, {1, 2}, 3, {1, 2, 3}},
        {SetRoomProperties{{{{"arenaIndex", 1}}}}, {2, 3}, 1, {1, 2, 3}},
        {LoadLevel{"Arena"}, {2, 3}, 1, {1, 2, 3}},
    };
    for (const auto& [message, impostors, sender, hearers] : cases) {
        SCOPED_TRACE(message.index());
        // The impostors go first: once the rightful sender has despawned the ball, a second
        // attempt would be ignored for the wrong reason.
        for (const PeerId impostor : impostors) EXPECT_THAT(Say(impostor, message), ElementsAre());
        EXPECT_EQ(Say(sender, message), hearers);
    }
    // Having no right to a message gets it ignored, not its sender dropped.
    EXPECT_THAT(dropped, ElementsAre());
}

TEST_F(Rooms, ObjectsAndCallsMustFitEachOther) {
    // All sent by peer 3. In order: a ball for the kart of another, a ball whose value is no
    // number, a second kart, a view number already in use, a call for items made on a kart, and a
    // call on a view that does not exist.
    const Message ignored[] = {
        Spawn{{3, 5}, kBall, {}, {ViewId{2, 1}.Number()}},
        Spawn{{3, 5}, kBall, {}, {true}},
        Spawn{{3, 5}, kKart, {}, {3}},
        Spawn{{3, 1}, kBall, {}, {ViewId{3, 1}.Number()}},
        Call{{2, 1}, RemoteCall::DestroySelfRPC},
        Call{{3, 9}, RemoteCall::Explode},
    };
    for (const Message& message : ignored) EXPECT_THAT(Say(3, message), ElementsAre());

    // The sender named in a call is not believed: 2 is claimed, but the master hears 3.
    Say(3, Call{.view = kRoomView, .call = RemoteCall::RPC_LoadedGameScene, .sender = 2});
    EXPECT_EQ(Heard<Call>(1).sender, 3);

    int items = 0;
    // Serial 1 is the kart. These are 98 attempts with a fresh serial each, and only those that
    // somebody heard are counted, so the count must stop at the limit.
    for (uint16_t serial = 2; serial < 100; ++serial) {
        items += !Say(3, Spawn{{3, serial}, kBall, {}, {ViewId{3, 1}.Number()}}).empty();
    }
    EXPECT_EQ(items, MostPerPlayer(ObjectKind::Item));
}

TEST_F(Rooms, ALateJoinerIsToldWhatStillHolds) {
    Say(1, SetRoomProperties{{{{"arenaIndex", 1}}}});
    // Forty different keys are sent, of which no more than kMaxCount may be kept. The bomb call
    // below comes three times but is told to a newcomer once.
    for (int i = 0; i < 40; ++i) Say(2, SetPlayerProperties{2, {{{"key" + std::to_string(i), i}}}});
    for (int i = 0; i < 3; ++i) Say(2, Call{{2, 1}, RemoteCall::TurnToBomb});
    Say(1, Despawn{{1, 1}});
    Say(3, LeaveRoom{});
    Say(4, JoinRoom{{}, "A"});

    const auto joined = Heard<Joined>(4);
    EXPECT_EQ(joined.you, 4);
    EXPECT_EQ(joined.properties.Get<int>("arenaIndex"), 1);
    ASSERT_EQ(joined.players.size(), 3);
    EXPECT_EQ(joined.players[1].properties.entries.size(), Properties::kMaxCount);
    // Joined, the kart of 2, its bomb call and its ball. The kart of 1 was despawned and that of 3
    // went with its player. The kart must come before the call and the ball, which both refer to
    // it.
    ASSERT_EQ(heard[4].size(), 4);
    EXPECT_EQ(Heard<Spawn>(4, 1).view, (ViewId{2, 1}));
    EXPECT_EQ(Heard<Call>(4, 2).call, RemoteCall::TurnToBomb);
    EXPECT_EQ(Heard<Spawn>(4, 3).path, kBall);
}

TEST_F(Rooms, ALostMasterIsReplacedAndTheirSeatIsHeldForTheTimeToLive) {
    Say(4, JoinRoom{{}, "A"});
    heard.clear();
    switchboard.Handle({.kind = LinkEvent::Kind::Disconnected, .peer = 1});
    EXPECT_EQ(Heard<PlayerLeft>(3).master, 2);
    // Only a master may load a level, so being heard proves that 2 has taken over.
    EXPECT_THAT(Say(2, LoadLevel{"Arena"}), ElementsAre(2, 3, 4));

    Say(4, LeaveRoom{.becomeInactive = true});
    // Two players are present and two seats are held, for 1 and 4, which makes four. Peer 4 can
    // return to its own seat, but a stranger finds none.
    EXPECT_EQ(RefusalOf(5, JoinRoom{{}, "A"}), Refusal::Full);
    EXPECT_THAT(Say(4, JoinRoom{{}, "A"}), ElementsAre(2, 3, 4));
    // The room was made with 10'000 as its time to live, which is over after ten seconds of this
    // clock. That frees the seat of 1.
    switchboard.AdvanceTo(now + 10);
    EXPECT_THAT(Say(5, JoinRoom{{}, "A"}), ElementsAre(2, 3, 4, 5));
}

TEST_F(Rooms, TheLobbyFollowsTheRoomsAndRefusesWhatCannotBe) {
    Say(6, WatchLobby{});
    EXPECT_EQ(Heard<RoomListUpdate>(6).rooms.at(0).playerCount, 3);
    EXPECT_EQ(RefusalOf(4, CreateRoom{{}, "A"}), Refusal::NameTaken);
    EXPECT_EQ(RefusalOf(4, JoinRoom{{}, "B"}), Refusal::NoSuchRoom);

    // The watcher hears an update both times, but the wish of 2, who is not the master, leaves the
    // room in the list.
    Say(2, SetRoomAccess{false, false});
    EXPECT_FALSE(Heard<RoomListUpdate>(6).rooms.at(0).removedFromList);
    Say(1, SetRoomAccess{false, false});
    EXPECT_TRUE(Heard<RoomListUpdate>(6).rooms.at(0).removedFromList);
    EXPECT_EQ(RefusalOf(4, JoinRoom{{}, "A"}), Refusal::Closed);
    EXPECT_EQ(RefusalOf(4, JoinRoom{}), Refusal::NoRandomRoom);

    for (PeerId peer = 1; peer <= 3; ++peer) Say(peer, LeaveRoom{true});
    // Numbers from 100 up clash with no peer of the fixture. Each opens a room of its own, after
    // which the request that failed as NameTaken above fails for the number of rooms.
    for (PeerId peer = 100; peer < 100 + kMaxRooms; ++peer) {
        Connect(peer);
        Say(peer, CreateRoom{{}, std::to_string(peer)});
    }
    EXPECT_EQ(RefusalOf(4, CreateRoom{{}, "A"}), Refusal::TooManyRooms);
    EXPECT_THAT(dropped, ElementsAre());
}

TEST_F(Rooms, WhoeverMisbehavesIsDroppedAlone) {
    Connect(7, kVersion + 1);
    SayBytes(4, "\xFFnonsense");
    // A well-formed message, but not one that a client may send.
    Say(5, Welcome{});
    // The clock stands still meanwhile, so all of these fall into the same moment.
    for (int i = 0; i < 5000; ++i) Say(3, Stream{{3, 1}});
    // As much as an honest client can ever send, for a long time.
    for (int i = 0; i < 20'000; ++i) {
        // 20'000 steps of 1/660 second are about 30 seconds, each with 150 floats, or 600 bytes of
        // values. Peer 2 must not be taken for a flooder.
        switchboard.AdvanceTo(now += 1 / 660.0);
        Say(2, Stream{.view = {2, 2}, .values = std::vector<float>(150)});
    }
    const std::map<PeerId, Farewell> expected{
        {3, Farewell::Flooding}, {4, Farewell::BadMessage}, {5, Farewell::BadMessage}, {7, Farewell::OtherVersion}};
    EXPECT_EQ(dropped, expected);
    // With 3 gone, 2 is the only other one in the room, and the room goes on as before.
    EXPECT_THAT(Say(1, Stream{{1, 1}}), ElementsAre(2));
}

}  // namespace
}  // namespace Server
