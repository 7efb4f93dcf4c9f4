/*
 * Wraps an ENet host so that its owner deals in peer ids and events instead of library pointers.
 * Host keeps two tables in step, ids by slot and peers by id, and Admit and Forget are where
 * single entries change. A peer is forgotten before it is disconnected, so whatever the library
 * still reports of it translates to id 0 and Next skips it. Sends are queued until Flush or Next
 * lets the library work.
 */
#include "protocol/Link.h"

#include <enet/enet.h>
#include <fcntl.h>

#include <cstring>
#include <deque>

#include "engine/core/EnumNames.h"

namespace Protocol {
namespace {

// A channel for each, so that a packet that must be sent again holds up no stream.
constexpr size_t kChannels = 2;
// The first limits one packet, the second the data that may wait for a peer: room for eight
// packets of full size.
constexpr size_t kMaxPacketBytes = 32 * 1024, kMaxWaitingBytes = 256 * 1024;
constexpr int kSocketBufferBytes = 4 * 1024 * 1024;
constexpr uint32_t kLeastSilenceMilliseconds = 4000, kMostSilenceMilliseconds = 8000;

template <class Command>
Command ReadCommand(const enet_uint8* at) {
    Command command;
    std::memcpy(&command, at, sizeof command);
    return command;
}

// The slot of the peer that sent a datagram, if it holds a piece of a packet longer than the host takes. The
// library refuses such pieces without a word, so that the sender, never hearing back, tries again until it gives up.
std::optional<size_t> SenderOfOversizedPacket(const ENetHost& host) {
    const enet_uint8* const data = host.receivedData;
    const size_t length = host.receivedDataLength;
    if (length < sizeof(enet_uint16)) return std::nullopt;
    const auto head = ENET_NET_TO_HOST_16(ReadCommand<enet_uint16>(data));
    // Compressed datagrams are not spoken here, and the library discards them.
    if (head & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) return std::nullopt;
    // The first 16 bits hold flags, a session number and the slot. 0x9003, for example, means a
    // sent time follows, session 1, slot 3.
    const size_t slot = head & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
    // The header is 4 bytes with a sent time and 2 without. The host sets no checksum, so the
    // commands follow directly.
    size_t offset = head & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16);

    while (offset + sizeof(ENetProtocolCommandHeader) <= length) {
        const enet_uint8* const at = data + offset;
        const auto kind = ReadCommand<ENetProtocolCommandHeader>(at).command & ENET_PROTOCOL_COMMAND_MASK;
        // The mask lets through numbers beyond the last command, which have no size in the
        // library's table.
        if (kind >= ENET_PROTOCOL_COMMAND_COUNT) break;
        const size_t size = enet_protocol_command_size(kind);
        // A size of 0 would keep the loop in place, and a command cut off by the end of the
        // datagram must not be read.
        if (size == 0 || offset + size > length) break;
        size_t dataLength = 0;
        switch (kind) {
            case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: {
                // Both kinds of fragment share this layout. Each one carries the length of the
                // whole packet, so the first to arrive is enough to tell.
                const auto fragment = ReadCommand<ENetProtocolSendFragment>(at);
                if (ENET_NET_TO_HOST_32(fragment.totalLength) > host.maximumPacketSize) return slot;
                dataLength = ENET_NET_TO_HOST_16(fragment.dataLength);
                break;
            }
            case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
                dataLength = ENET_NET_TO_HOST_16(ReadCommand<ENetProtocolSendReliable>(at).dataLength);
                break;
            case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
                dataLength = ENET_NET_TO_HOST_16(ReadCommand<ENetProtocolSendUnreliable>(at).dataLength);
                break;
            case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
                dataLength = ENET_NET_TO_HOST_16(ReadCommand<ENetProtocolSendUnsequenced>(at).dataLength);
                break;
            default: break;
        }
        // Steps over the command and its payload. A length that leads past the end simply ends the
        // loop.
        offset += size + dataLength;
    }
    return std::nullopt;
}

}  // namespace

struct Link::Host {
    // Runs too when the constructor of Link throws, with enet still null, which the library
    // accepts.
    ~Host() { enet_host_destroy(enet); }

    // Connect admits a peer before the handshake, and the library's connect event does so again;
    // the second call finds the id and keeps it. Ids count up instead of following slots, so an
    // old id does not reach the slot's next holder.
    PeerId Admit(ENetPeer& peer) {
        PeerId& id = ids[peer.incomingPeerID];
        if (id == 0) peers[id = ++lastId] = &peer;
        enet_peer_timeout(&peer, 0, kLeastSilenceMilliseconds, kMostSilenceMilliseconds);
        return id;
    }

    // Called by the library with each datagram that arrives, before it reads the datagram, inside Service.
    static int Intercept(ENetHost* enet, ENetEvent*) {
        const auto slot = SenderOfOversizedPacket(*enet);
        // A peer that is only now connecting has no slot yet and sends a number beyond the table,
        // so the range is checked before the slot is used.
        if (!servicing || !slot || *slot >= enet->peerCount) return 0;
        Host& self = *servicing;
        ENetPeer& peer = enet->peers[*slot];
        // The slot is merely what the datagram states. Without comparing addresses, a datagram
        // from elsewhere could end this peer's connection.
        const bool isSender =
            peer.address.host == enet->receivedAddress.host && peer.address.port == enet->receivedAddress.port;
        const PeerId id = self.ids[*slot];
        if (!isSender || id == 0) return 0;
        // Forgotten first, so the owner hears of this once, through refused, and not again when
        // the library reports the disconnect.
        self.Forget(peer);
        enet_peer_disconnect(&peer, static_cast<uint32_t>(Farewell::BadMessage));
        self.refused.push_back({.kind = LinkEvent::Kind::Disconnected, .peer = id, .farewell = Farewell::BadMessage});
        // Tells the library that the datagram is dealt with; 0 lets it read on as usual.
        return 1;
    }

    int Service(ENetEvent& event) {
        // Set only for the length of the call, which is when Intercept may need it. The timeout of
        // 0 means that this never waits.
        servicing = this;
        const int serviced = enet_host_service(enet, &event, 0);
        servicing = nullptr;
        return serviced;
    }

    // Gives 0 for a peer that was already forgotten; erasing 0 then does nothing, as ids start at
    // 1.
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
            // On the accepting end the event's data is the version that the other passed to
            // Connect.
            return {.kind = LinkEvent::Kind::Connected, .peer = Admit(*event.peer), .version = event.data};
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // The data is the number given at the disconnect. One that names no Farewell counts as
            // Lost.
            const auto farewell = Engine::EnumFromInt<Farewell>(static_cast<int>(event.data)).value_or(Farewell::Lost);
            return {.kind = LinkEvent::Kind::Disconnected, .peer = Forget(*event.peer), .farewell = farewell};
        }
        // Copied, since the library's packet has to be destroyed here. That happens before Next
        // looks at the id, so packets of forgotten peers are freed as well.
        std::string packet(event.packet->data, event.packet->data + event.packet->dataLength);
        enet_packet_destroy(event.packet);
        return {.kind = LinkEvent::Kind::Packet, .peer = ids[event.peer->incomingPeerID], .packet = std::move(packet)};
    }

    ENetHost* enet = nullptr;
    // By the peer's slot; 0 for a free one.
    std::vector<PeerId> ids;
    std::unordered_map<PeerId, ENetPeer*> peers;
    PeerId lastId = 0;
    // Peers that this end has sent away, to be told to the owner.
    std::deque<LinkEvent> refused;

    // The library's callback has no room for its own data.
    static thread_local Host* servicing;
};

thread_local Link::Host* Link::Host::servicing = nullptr;

// Looking up a name may block. The port is taken as given.
std::optional<Address> Address::Resolve(const std::string& host, uint16_t port) {
    ENetAddress found{};
    if (enet_address_set_host(&found, host.c_str()) != 0) return std::nullopt;
    return Address{found.host, port};
}

Link::Link(size_t maxPeers, std::optional<Address> listenOn, size_t maxPeersPerAddress)
    : host(std::make_unique<Host>()) {
    // A static is initialized once, however many links are made.
    [[maybe_unused]] static const int initialized = enet_initialize();
    const ENetAddress address = listenOn ? ENetAddress{listenOn->host, listenOn->port} : ENetAddress{};
    ENetHost* const enet = host->enet = enet_host_create(listenOn ? &address : nullptr, maxPeers, kChannels, 0, 0);
    if (!enet) throw std::runtime_error(fmt::format("Cannot open UDP port {}", address.port));

    // A program started from this process would otherwise inherit the socket and could keep the
    // port taken.
    fcntl(enet->socket, F_SETFD, FD_CLOEXEC);
    // Holds bursts that arrive between two calls of Next; the system may grant less.
    enet_socket_set_option(enet->socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    enet->maximumPacketSize = kMaxPacketBytes;
    enet->maximumWaitingData = kMaxWaitingBytes;
    enet->intercept = &Host::Intercept;
    if (listenOn) enet->duplicatePeers = maxPeersPerAddress;
    // One entry for each slot of the host, as the tables are indexed by slot without a check.
    host->ids.resize(maxPeers);
}

Link::~Link() {
    // Destroying the host tells the peers nothing, so they are sent their farewell while it still
    // exists.
    DropAll(Farewell::Left);
}

uint16_t Link::Port() const {
    return host->enet->address.port;
}

// The id is valid at once, but the library refuses packets for the peer until Next has reported it
// as Connected.
PeerId Link::Connect(Address address, uint32_t version) {
    const ENetAddress target{address.host, address.port};
    ENetPeer* const peer = enet_host_connect(host->enet, &target, kChannels, version);
    if (!peer) throw std::runtime_error("The link has no room for another connection");
    return host->Admit(*peer);
}

// An unknown id is ignored. The owner gets no event for a drop of its own, and packets still
// queued for the peer are discarded unless Flush came first.
void Link::Drop(PeerId peer, Farewell farewell) {
    const auto found = host->peers.find(peer);
    if (found == host->peers.end()) return;
    ENetPeer& dropped = *found->second;
    host->Forget(dropped);
    enet_peer_disconnect(&dropped, static_cast<uint32_t>(farewell));
}

void Link::DropAll(Farewell farewell) {
    // Has to come first, because disconnecting discards what is still queued.
    Flush();
    // Walks a table moved out of the host, since Forget erases from the host's own and would upset
    // the loop.
    for (const auto& [id, peer] : std::exchange(host->peers, {})) {
        host->Forget(*peer);
        // Sends the notice at once and only once. If it is lost, the other end notices by the
        // silence.
        enet_peer_disconnect_now(peer, static_cast<uint32_t>(farewell));
    }
}

void Link::Send(std::span<const PeerId> peers, std::string_view packet, Delivery delivery) {
    const uint32_t flags = delivery == Delivery::Sure ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* const shared = enet_packet_create(packet.data(), packet.size(), flags);
    for (const PeerId peer : peers) {
        const auto found = host->peers.find(peer);
        // The delivery's value is also the channel, so it must stay below kChannels. The library
        // refuses a packet longer than kMaxPacketBytes, and no error is reported.
        if (found != host->peers.end()) enet_peer_send(found->second, static_cast<uint8_t>(delivery), shared);
    }
    // The library frees a packet after its last use, but one that no peer accepted is still ours.
    if (shared->referenceCount == 0) enet_packet_destroy(shared);
}

void Link::Flush() {
    enet_host_flush(host->enet);
}

std::optional<LinkEvent> Link::Next() {
    ENetEvent event;
    // Skips events of forgotten peers. Service may itself add to refused without returning an
    // event, so the queue is looked at again after the loop.
    while (host->refused.empty() && host->Service(event) > 0) {
        if (LinkEvent translated = host->Translate(event); translated.peer != 0) return translated;
    }
    if (host->refused.empty()) return std::nullopt;
    LinkEvent refused = std::move(host->refused.front());
    host->refused.pop_front();
    return refused;
}

// Only waits for the socket and reads nothing. Call Next until it is empty and Flush beforehand:
// events already held by the library do not end the wait, and queued packets do not leave during
// it.
void Link::Wait(std::chrono::milliseconds timeout) const {
    uint32_t condition = ENET_SOCKET_WAIT_RECEIVE;
    enet_socket_wait(host->enet->socket, &condition, static_cast<uint32_t>(timeout.count()));
}

// Counts from an arbitrary point, so only differences mean something; changes to the system's
// clock do not affect it.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace Protocol
