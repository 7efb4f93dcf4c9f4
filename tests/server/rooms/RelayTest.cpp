#include "server/rooms/Relay.h"

#include <enet/enet.h>
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "support/Eventually.h"

namespace Server {
namespace {

using namespace Protocol;

// Another address of this machine, as a second player, or a proxy, would have.
const Address kOtherLoopback = *Address::Resolve("127.0.0.2", 0);

class RelayLimits : public testing::Test {
protected:
    RelayLimits() {
        Engine::Log::SetSink([](Engine::Log::Level, std::string_view) {});
    }
    ~RelayLimits() override { Engine::Log::SetSink({}); }
};

Address Of(const Relay& relay) {
    return *Address::Resolve(relay.Address().host, relay.Address().port);
}

// Clients from one address that all connect to the relay at once. It is made once the relay has taken or ignored each,
// and they stay until it goes.
struct Crowd {
    Crowd(const Relay& relay, int clients, Address from) : link(clients, from) {
        for (int i = 0; i < clients; ++i) link.Connect(Of(relay));
        int turnedAway = 0;
        EXPECT_TRUE(Eventually([&] {
            while (const auto event = link.Next()) {
                taken += event->kind == LinkEvent::Kind::Connected;
                turnedAway += event->kind == LinkEvent::Kind::Disconnected;
            }
            return taken + turnedAway == clients;
        }));
    }

    Link link;
    int taken = 0;
};

// Behind a proxy on this machine every player comes from loopback, so the cap per address holds there too.
TEST_F(RelayLimits, OneAddressOfLoopbackTakesNoMoreThanItsShareOfTheSlots) {
    const Relay relay;
    const Crowd flood(relay, 1100, kOtherLoopback);
    EXPECT_EQ(flood.taken, Link::kMaxPeersPerAddress);
    EXPECT_EQ(Crowd(relay, 1, *Address::Resolve("127.0.0.1", 0)).taken, 1);

    const Relay roomier({}, 40);
    EXPECT_EQ(Crowd(roomier, 50, kOtherLoopback).taken, 40);
}

// A client of the library's own defaults, which sends packets far longer than a link of the game would.
class PlainClient {
public:
    explicit PlainClient(const Address& relay) : host(enet_host_create(nullptr, 1, 2, 0, 0)) {
        const ENetAddress address{relay.host, relay.port};
        peer = enet_host_connect(host, &address, 2, kVersion);
    }
    PlainClient(const PlainClient&) = delete;
    PlainClient& operator=(const PlainClient&) = delete;
    ~PlainClient() { enet_host_destroy(host); }

    // The next event, or none within the wait.
    ENetEvent Next(std::chrono::milliseconds wait) {
        ENetEvent event{};
        enet_host_service(host, &event, static_cast<uint32_t>(wait.count()));
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        return event;
    }

    void Send(const std::string& packet) {
        enet_peer_send(peer, 0, enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE));
    }

private:
    ENetHost* host;
    ENetPeer* peer;
};

TEST_F(RelayLimits, APacketLongerThanTheRelayTakesIsRefusedAtOnce) {
    const Relay relay;
    for (const size_t bytes : {size_t{40 * 1024}, size_t{1024 * 1024}}) {
        PlainClient client(Of(relay));
        ASSERT_TRUE(
            Eventually([&] { return client.Next(std::chrono::milliseconds(1)).type == ENET_EVENT_TYPE_RECEIVE; }));
        client.Send(std::string(bytes, 'x'));
        // Unanswered, the sender would give up after several seconds and call its connection lost.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        ENetEvent event{};
        while (event.type != ENET_EVENT_TYPE_DISCONNECT && std::chrono::steady_clock::now() < deadline)
            event = client.Next(std::chrono::milliseconds(10));
        ASSERT_EQ(event.type, ENET_EVENT_TYPE_DISCONNECT) << bytes;
        EXPECT_EQ(event.data, static_cast<uint32_t>(Farewell::BadMessage)) << bytes;
    }
    // It is still there for others.
    Link link(1);
    link.Connect(Of(relay));
    EXPECT_TRUE(Eventually([&] {
        const auto event = link.Next();
        return event && event->kind == LinkEvent::Kind::Connected;
    }));
}

}  // namespace
}  // namespace Server
