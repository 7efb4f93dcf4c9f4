// All that the relay decides, apart from its socket and its clock: which clients it keeps, the list of rooms, and into
// which room a message goes.
#pragma once

#include <unordered_map>

#include "server/rooms/Room.h"

namespace Server {

class Switchboard {
public:
    explicit Switchboard(Outbox& outbox) : outbox(outbox) {}

    // Seconds on the shared clock. What follows happens at that time.
    void AdvanceTo(double time);
    void Handle(const Protocol::LinkEvent& event);

private:
    struct Client {
        Protocol::PeerId peer = 0;
        Room* room = nullptr;
        Protocol::Actor actor = 0;
        // When it will have paid off all that it has sent.
        double restedAt = 0;
    };

    void Admit(Protocol::PeerId peer, uint32_t version);
    // Nothing if the client may stay.
    std::optional<Protocol::Farewell> Receive(Client& client, std::string_view packet);
    void Remove(Client& client);

    void Serve(Client& client, Protocol::AskTime request);
    void Serve(Client& client, Protocol::WatchLobby request);
    void Serve(Client& client, Protocol::CreateRoom request);
    void Serve(Client& client, Protocol::JoinRoom request);
    void Serve(Client& client, Protocol::LeaveRoom request);

    void Enter(Client& client, Room& room, Protocol::Player player);
    void Leave(Client& client, bool becomeInactive);
    void TellLobby(const Room& room);

    Outbox& outbox;
    double now = 0;
    std::unordered_map<Protocol::PeerId, Client> clients;
    std::vector<Protocol::PeerId> lobby;
    std::map<std::string, Room> rooms;
};

}  // namespace Server
