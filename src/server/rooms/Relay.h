// The room server: it passes the arena's messages between the players of each room, on one thread of its own, from its
// construction to its destruction. It keeps nothing on disk.
#pragma once

#include <thread>

#include "protocol/Link.h"
#include "server/Endpoint.h"
#include "server/rooms/Outbox.h"

namespace Server {

class Relay : private Outbox {
public:
    // Throws when it cannot listen there. Loopback is held to the cap per address as any other host is.
    explicit Relay(const Endpoint& listen = {}, size_t maxClientsPerAddress = Protocol::Link::kMaxPeersPerAddress);

    // With the port that it got.
    const Endpoint& Address() const { return address; }

private:
    void Run(const std::stop_token& stop);
    void SendToEach(std::span<const Protocol::PeerId> peers, Protocol::Message message) override;
    void Drop(Protocol::PeerId peer, Protocol::Farewell farewell) override { link.Drop(peer, farewell); }

    Protocol::Link link;
    const Endpoint address;
    std::jthread thread;
};

}  // namespace Server
