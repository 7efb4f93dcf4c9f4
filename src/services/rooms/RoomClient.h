// A player's side of the room server: the connection, the lobby's list of rooms, and the room that they are in, with
// its players and properties. It knows nothing of scenes; Network.h joins it to the game.
// What it hears takes effect, and raises its signals, only inside Dispatch. A request in the wrong state does nothing.
#pragma once

#include <memory>

#include "engine/Vocabulary.h"
#include "engine/scene/Signal.h"
#include "protocol/Messages.h"
#include "services/rooms/RoomServer.h"

namespace Services {

class RoomConnection;

enum class ClientState { Disconnected, Connecting, Connected, InLobby, Joining, Joined, Leaving };

class RoomClient {
public:
    RoomClient();
    ~RoomClient();

    // With no server it fails, as it does when the server cannot be reached.
    void Connect(std::optional<RoomServer> server);
    // At once, and without a signal.
    void Disconnect();
    // Handles the next thing that has arrived; false when there is none.
    bool Dispatch();
    void Flush();

    ClientState State() const { return state; }
    bool IsConnectedAndReady() const { return state == ClientState::Connected || InLobby(); }
    bool InLobby() const { return state == ClientState::InLobby; }
    bool InRoom() const { return state == ClientState::Joined; }
    // Why the last connection ended, until the next one begins.
    std::optional<Protocol::Farewell> Failure() const { return failure; }
    // Seconds on the clock that all clients of a server share.
    double Time() const;

    void JoinLobby();
    void LeaveLobby();
    void CreateRoom(std::string_view name, Protocol::RoomOptions options = {});
    void JoinRoom(std::string_view name);
    void JoinRandomRoom() { JoinRoom({}); }
    // An inactive player's seat stays reserved for the room's time to live.
    void LeaveRoom(bool becomeInactive);

    const std::string& RoomName() const { return room.name; }
    // The active ones, in the order of their joining, which is the same for everyone.
    std::span<const Protocol::Player> Players() const { return room.players; }
    const Protocol::Player* FindPlayer(Protocol::Actor actor) const;
    Protocol::Actor LocalActor() const { return room.you; }
    Protocol::Actor MasterActor() const { return room.master; }
    bool IsMasterClient() const { return InRoom() && room.you == room.master; }
    const Protocol::Properties& RoomProperties() const { return room.properties; }

    // For the rooms that are joined from now on.
    void SetNickname(std::string_view nickname);
    // In a room they take effect when the server tells everyone, and stay behind in it. Those set outside a room are
    // brought into every room.
    void SetPlayerProperties(Protocol::Properties changes);
    // These two are for the master.
    void SetRoomProperties(Protocol::Properties changes) {
        SendToRoom(Protocol::SetRoomProperties{std::move(changes)});
    }
    void CloseAndHideRoom() { SendToRoom(Protocol::SetRoomAccess{false, false}); }
    void SendToRoom(Protocol::Message message);

    Signal<> connected, disconnected, leftLobby, joinedRoom;
    // Also when the connection is lost in a room, before `disconnected`.
    Signal<> leftRoom;
    Signal<std::span<const Protocol::RoomInfo>> roomListUpdated;
    Signal<Protocol::Refusal> refused;
    Signal<const Protocol::Player&> playerEntered;
    // With the time at which they left. A new master is already in place, and is announced next.
    Signal<Protocol::Actor, double> playerLeft;
    Signal<> masterSwitched;
    // With what changed.
    Signal<Protocol::Actor, const Protocol::Properties&> playerPropertiesUpdated;
    Signal<const Protocol::Properties&> roomPropertiesUpdated;
    // The room's messages about its level and its objects.
    Signal<const Protocol::Message&> sceneMessage;

private:
    void Join(Protocol::Message request);
    void ReceiveOutsideRoom(Protocol::Message& message);
    void ReceiveInRoom(Protocol::Message& message);
    void LoseConnection(Protocol::Farewell farewell);

    std::unique_ptr<RoomConnection> connection;
    ClientState state = ClientState::Disconnected;
    std::optional<Protocol::Farewell> failure;
    Protocol::Player self;
    Protocol::Joined room;
};

}  // namespace Services
