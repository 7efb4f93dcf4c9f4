#include "protocol/Link.h"

#include <enet/enet.h>
#include <fcntl.h>

#include "engine/core/EnumNames.h"

namespace Protocol {
namespace {

// A channel for each, so that a packet that must be sent again holds up no stream.
constexpr size_t kChannels = 2;
constexpr size_t kMaxPacketBytes = 32 * 1024, kMaxWaitingBytes = 256 * 1024;
constexpr int kSocketBufferBytes = 4 * 1024 * 1024;
constexpr size_t kMaxPeersPerAddress = 32;
constexpr uint32_t kLeastSilenceMilliseconds = 4000, kMostSilenceMilliseconds = 8000;

bool IsLoopback(const Address& address) {
    return ENET_NET_TO_HOST_32(address.host) >> 24 == IN_LOOPBACKNET;
}

}  // namespace

struct Link::Host {
    ~Host() { enet_host_destroy(enet); }

    PeerId Admit(ENetPeer& peer) {
        PeerId& id = ids[peer.incomingPeerID];
        if (id == 0) peers[id = ++lastId] = &peer;
        enet_peer_timeout(&peer, 0, kLeastSilenceMilliseconds, kMostSilenceMilliseconds);
        return id;
    }

    PeerId Forget(const ENetPeer& peer) {
        const PeerId id = std::exchange(ids[peer.incomingPeerID], 0);
        peers.erase(id);
        return id;
    }

    LinkEvent Translate(const ENetEvent& event) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            // Left to itself the library answers jitter by discarding streams, which are few and small.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL,
                                         ENET_PEER_PACKET_THROTTLE_SCALE, 0);
            return {.kind = LinkEvent::Kind::Connected, .peer = Admit(*event.peer), .version = event.data};
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            const auto farewell = Engine::EnumFromInt<Farewell>(static_cast<int>(event.data)).value_or(Farewell::Lost);
            return {.kind = LinkEvent::Kind::Disconnected, .peer = Forget(*event.peer), .farewell = farewell};
        }
        std::string packet(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
        return {.kind = LinkEvent::Kind::Packet, .peer = ids[event.peer->incomingPeerID], .packet = std::move(packet)};
    }

    ENetHost* enet = nullptr;
    // By the peer's slot; 0 for a free one.
    std::vector<PeerId> ids;
    std::unordered_map<PeerId, ENetPeer*> peers;
    PeerId lastId = 0;
};

std::optional<Address> Address::Resolve(const std::string& host, uint16_t port) {
    ENetAddress found{};
    if (enet_address_set_host(&found, host.c_str()) != 0) return std::nullopt;
    return Address{found.host, port};
}

Link::Link(size_t maxPeers, std::optional<Address> listenOn) : host(std::make_unique<Host>()) {
    [[maybe_unused]] static const int initialized = enet_initialize();
    const ENetAddress address = listenOn ? ENetAddress{listenOn->host, listenOn->port} : ENetAddress{};
    ENetHost* const enet = host->enet = enet_host_create(listenOn ? &address : nullptr, maxPeers, kChannels, 0, 0);
    if (!enet) throw std::runtime_error(fmt::format("Cannot open UDP port {}", address.port));

    fcntl(enet->socket, F_SETFD, FD_CLOEXEC);
    enet_socket_set_option(enet->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet->maximumPacketSize = kMaxPacketBytes;
    enet->maximumWaitingData = kMaxWaitingBytes;
    if (listenOn && !IsLoopback(*listenOn)) enet->duplicatePeers = kMaxPeersPerAddress;
    host->ids.resize(maxPeers);
}

Link::~Link() {
    DropAll(Farewell::Left);
}

uint16_t Link::Port() const {
    return host->enet->address.port;
}

PeerId Link::Connect(Address address, uint32_t version) {
    const ENetAddress target{address.host, address.port};
    ENetPeer* const peer = enet_host_connect(host->enet, &target, kChannels, version);
    if (!peer) throw std::runtime_error("The link has no room for another connection");
    return host->Admit(*peer);
}

void Link::Drop(PeerId peer, Farewell farewell) {
    const auto found = host->peers.find(peer);
    if (found == host->peers.end()) return;
    ENetPeer& dropped = *found->second;
    host->Forget(dropped);
    enet_peer_disconnect(&dropped, static_cast<uint32_t>(farewell));
}

void Link::DropAll(Farewell farewell) {
    Flush();
    for (const auto& [id, peer] : std::exchange(host->peers, {})) {
        host->Forget(*peer);
        enet_peer_disconnect_now(peer, static_cast<uint32_t>(farewell));
    }
}

void Link::Send(std::span<const PeerId> peers, std::string_view packet, Delivery delivery) {
    const uint32_t flags = delivery == Delivery::Sure ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* const shared = enet_packet_create(packet.data(), packet.size(), flags);
    for (const PeerId peer : peers) {
        const auto found = host->peers.find(peer);
        if (found != host->peers.end()) enet_peer_send(found->second, static_cast<uint8_t>(delivery), shared);
    }
    if (shared->referenceCount == 0) enet_packet_destroy(shared);
}

void Link::Flush() {
    enet_host_flush(host->enet);
}

std::optional<LinkEvent> Link::Next() {
    ENetEvent event;
    while (enet_host_service(host->enet, &event, 0) > 0) {
        if (LinkEvent translated = host->Translate(event); translated.peer != 0) return translated;
    }
    return std::nullopt;
}

void Link::Wait(std::chrono::milliseconds timeout) const {
    uint32_t condition = ENET_SOCKET_WAIT_RECEIVE;
    enet_socket_wait(host->enet->socket, &condition, static_cast<uint32_t>(timeout.count()));
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace Protocol
