// One UDP socket and its connections, which carry packets either surely and in order, or at best effort.
// Nothing happens on it but inside Next and Flush. For one thread at a time, except for Wait.
#pragma once

#include <chrono>
#include <memory>

#include "protocol/Messages.h"

namespace Protocol {

// Never given twice by one link.
using PeerId = uint64_t;

enum class Delivery { Sure, BestEffort };

inline Delivery DeliveryOf(const Message& message) {
    return std::holds_alternative<Stream>(message) ? Delivery::BestEffort : Delivery::Sure;
}

// IPv4.
struct Address {
    // It may block. Nothing for an unknown host.
    static std::optional<Address> Resolve(const std::string& host, uint16_t port);

    uint32_t host = 0;
    uint16_t port = 0;
};

struct LinkEvent {
    enum class Kind { Connected, Packet, Disconnected };

    Kind kind{};
    PeerId peer = 0;
    std::string packet;
    // What a peer that has connected to this link speaks.
    uint32_t version = 0;
    Farewell farewell{};
};

// A packet longer than a link takes ends its sender's connection at once, and the link reports that as a
// disconnection for BadMessage.
class Link {
public:
    static constexpr size_t kMaxPeersPerAddress = 32;

    // With an address it takes connections there, at most maxPeersPerAddress from one host, and throws if it cannot.
    // Loopback counts as one host too: behind a proxy on this machine, every peer comes from there.
    explicit Link(size_t maxPeers, std::optional<Address> listenOn = {},
                  size_t maxPeersPerAddress = kMaxPeersPerAddress);
    ~Link();

    uint16_t Port() const;

    PeerId Connect(Address address, uint32_t version = kVersion);
    // The peer is told why. No more is heard of it.
    void Drop(PeerId peer, Farewell farewell);
    // At once, with one attempt to tell them.
    void DropAll(Farewell farewell);

    // Peers that are gone are passed over.
    void Send(std::span<const PeerId> peers, std::string_view packet, Delivery delivery);
    void Flush();

    std::optional<LinkEvent> Next();
    // Until something arrives.
    void Wait(std::chrono::milliseconds timeout) const;

private:
    struct Host;
    std::unique_ptr<Host> host;
};

// For timeouts and the shared clock: it never jumps, and tests cannot set it.
double SteadySeconds();

}  // namespace Protocol
