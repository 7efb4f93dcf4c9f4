/*
 * Keeps the clients and rooms, and decides what becomes of each link event. A packet is decoded,
 * charged to its sender's allowance, and then either served here or handed to the client's room. A
 * client watches the lobby or is in a room, not both. Each change to a room that the lobby can see
 * goes out as an update of that one room. AdvanceTo sets the time by which everything after it is
 * judged.
 */
#include "server/rooms/Switchboard.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

namespace Server {

using namespace Protocol;

namespace {

// A kart and all the items that a player may own make 660 packets a second. The burst covers the seconds for which a
// connection may stall.
constexpr double kPacketsPerSecond = 1000, kBytesPerSecond = 512 * 1024, kBurstSeconds = 4;
// These are answered with a whole list, or told to the whole lobby.
constexpr double kLobbyRequestsPerSecond = 20;

bool ConcernsLobby(const Message& message) {
    return std::holds_alternative<WatchLobby>(message) || std::holds_alternative<CreateRoom>(message) ||
           std::holds_alternative<JoinRoom>(message) || std::holds_alternative<SetRoomAccess>(message);
}

// Below about 524 bytes the packet count decides, above it the size: 100 bytes cost 1 millisecond,
// 5243 bytes about 10. A lobby request costs 50 whatever its size, so the burst covers about 80 of
// them at once.
double SecondsToPayOff(const Message& message, size_t bytes) {
    if (ConcernsLobby(message)) return 1 / kLobbyRequestsPerSecond;
    return std::max(1 / kPacketsPerSecond, static_cast<double>(bytes) / kBytesPerSecond);
}

}  // namespace

void Switchboard::AdvanceTo(double time) {
    now = time;
    for (auto& [name, room] : rooms) {
        if (room.ExpireSeats(now)) TellLobby(room);
    }
}

void Switchboard::Handle(const LinkEvent& event) {
    if (event.kind == LinkEvent::Kind::Connected) return Admit(event.peer, event.version);
    const auto found = clients.find(event.peer);
    // Events may still arrive from a peer that was not admitted or has been removed.
    if (found == clients.end()) return;
    if (event.kind == LinkEvent::Kind::Disconnected) return Remove(found->second);

    if (const auto farewell = Receive(found->second, event.packet)) {
        Engine::Log::Warning("A client of the rooms was disconnected: {}", Engine::EnumName(*farewell));
        outbox.Drop(event.peer, *farewell);
        Remove(found->second);
    }
}

// A client of another version gets no entry in `clients`, so whatever else it sends is ignored.
void Switchboard::Admit(PeerId peer, uint32_t version) {
    if (version != kVersion) return outbox.Drop(peer, Farewell::OtherVersion);
    clients.emplace(peer, Client{peer});
    outbox.Send(peer, Welcome{now});
}

std::optional<Farewell> Switchboard::Receive(Client& client, std::string_view packet) {
    // The size is checked first, so that an oversized packet is not decoded at all.
    std::optional<Message> message = packet.size() <= kMaxRequestBytes ? Decode(packet) : std::nullopt;
    if (!message) return Farewell::BadMessage;
    // Debt starts from now at the earliest, so a long silence saves up no more than the usual
    // burst.
    client.restedAt = std::max(client.restedAt, now) + SecondsToPayOff(*message, packet.size());
    if (client.restedAt > now + kBurstSeconds) return Farewell::Flooding;

    // The choice is made at compile time for each type of message. A Serve here comes first, then
    // a Handle of the room; a type with neither is not a client's to send and ends the connection.
    // Requests for a room from a client in none are ignored, as it may have just left.
    const auto route = [&]<class Request>(Request& request) -> std::optional<Farewell> {
        if constexpr (requires { this->Serve(client, request); }) {
            Serve(client, std::move(request));
        } else if constexpr (requires(Room & room) { room.Handle(Actor{}, request); }) {
            if (!client.room) return std::nullopt;
            client.room->Handle(client.actor, std::move(request));
            if (std::same_as<Request, SetRoomAccess>) TellLobby(*client.room);
        } else {
            return Farewell::BadMessage;
        }
        return std::nullopt;
    };
    return std::visit(route, *message);
}

// `client` lives in `clients`, so the peer is copied first and the entry erased last. A lost
// connection leaves as inactive, which reserves the seat if the room's options allow it.
void Switchboard::Remove(Client& client) {
    const PeerId peer = client.peer;
    std::erase(lobby, peer);
    if (client.room) Leave(client, true);
    clients.erase(peer);
}

void Switchboard::Serve(Client& client, AskTime request) {
    outbox.Send(client.peer, TellTime{request.clientTime, now});
}

void Switchboard::Serve(Client& client, WatchLobby request) {
    // Erased first, so that asking twice does not list a peer twice. The whole list is sent once
    // here; later changes come from TellLobby.
    std::erase(lobby, client.peer);
    if (!request.watch || client.room) return;
    lobby.push_back(client.peer);
    RoomListUpdate update;
    for (const auto& [name, room] : rooms) {
        if (RoomInfo info = room.Info(); !info.removedFromList) update.rooms.push_back(std::move(info));
    }
    outbox.Send(client.peer, std::move(update));
}

void Switchboard::Serve(Client& client, CreateRoom request) {
    if (client.room) return;
    if (rooms.contains(request.name)) return outbox.Send(client.peer, Refused{Refusal::NameTaken});
    if (rooms.size() >= kMaxRooms) return outbox.Send(client.peer, Refused{Refusal::TooManyRooms});
    // Clients point to their room. A map keeps its elements in place while others come and go, so
    // those pointers stay valid.
    Room& room = rooms.try_emplace(request.name, request.name, request.options, outbox).first->second;
    Enter(client, room, std::move(request.player));
}

void Switchboard::Serve(Client& client, JoinRoom request) {
    if (client.room) return;
    // A random join takes the first room in order of name that is listed and would admit this
    // peer. A hidden room can still be joined by its name.
    const auto takesStrangers = [&](const auto& entry) {
        return !entry.second.Info().removedFromList && !entry.second.ReasonToRefuse(client.peer);
    };
    const bool isRandom = request.name.empty();
    const auto found = isRandom ? std::ranges::find_if(rooms, takesStrangers) : rooms.find(request.name);
    const auto refusal = found != rooms.end() ? found->second.ReasonToRefuse(client.peer)
                                              : (isRandom ? Refusal::NoRandomRoom : Refusal::NoSuchRoom);
    if (refusal) return outbox.Send(client.peer, Refused{*refusal});
    Enter(client, found->second, std::move(request.player));
}

void Switchboard::Serve(Client& client, LeaveRoom request) {
    if (!client.room) return;
    Leave(client, request.becomeInactive);
    outbox.Send(client.peer, Left{});
}

void Switchboard::Enter(Client& client, Room& room, Player player) {
    // Done before TellLobby, so that the newcomer is not sent its own room's update.
    std::erase(lobby, client.peer);
    client.room = &room;
    client.actor = room.Enter(client.peer, std::move(player));
    TellLobby(room);
}

// The lobby is told while the room still exists: an empty one reports itself as removed from the
// list, and is erased after that. Reserved seats do not keep a room alive, so they vanish with its
// last member. `room` must not be used after the erase.
void Switchboard::Leave(Client& client, bool becomeInactive) {
    Room& room = *std::exchange(client.room, nullptr);
    room.Leave(client.actor, becomeInactive, now);
    TellLobby(room);
    if (room.IsDeserted()) rooms.erase(rooms.find(room.Name()));
}

void Switchboard::TellLobby(const Room& room) {
    outbox.SendToEach(lobby, RoomListUpdate{{room.Info()}});
}

}  // namespace Server
