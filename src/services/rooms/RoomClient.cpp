/*
 * Runs the client's state machine: requests send a message and move the state on, and Dispatch
 * takes one arrival at a time, which completes a step or updates the room. Outside a room,
 * messages that do not fit the current state are dropped, so a late lobby list or a room message
 * that crosses with LeaveRoom has no effect. State and room are changed before the matching signal
 * is raised, so handlers see the new situation.
 */
#include "services/rooms/RoomClient.h"

#include "protocol/Wire.h"
#include "services/rooms/RoomConnection.h"

namespace Services {

using namespace Protocol;

// Defined here because destroying the unique_ptr needs the whole RoomConnection, which the header
// only declares.
RoomClient::RoomClient() = default;
RoomClient::~RoomClient() = default;

void RoomClient::Connect(std::optional<RoomServer> server) {
    if (state != ClientState::Disconnected) return;
    // With no server the state still becomes Connecting, and the next Dispatch supplies
    // Unreachable in the connection's place, so this failure takes the same path as any other.
    if (server) connection = std::make_unique<RoomConnection>(std::move(*server));
    state = ClientState::Connecting;
    failure.reset();
}

void RoomClient::Disconnect() {
    connection.reset();
    state = ClientState::Disconnected;
    failure.reset();
    room = {};
}

void RoomClient::LoseConnection(Farewell farewell) {
    // Disconnect clears the state and the failure, so the state is read before it and the new
    // failure is set after it.
    const bool wasInRoom = InRoom() || state == ClientState::Leaving;
    Disconnect();
    failure = farewell;
    if (wasInRoom) leftRoom();
    disconnected();
}

bool RoomClient::Dispatch() {
    if (state == ClientState::Disconnected) return false;
    auto arrival = connection ? connection->Take() : RoomConnection::Arrival(Farewell::Unreachable);
    if (!arrival) return false;
    if (Message* message = std::get_if<Message>(&*arrival)) {
        InRoom() ? ReceiveInRoom(*message) : ReceiveOutsideRoom(*message);
    } else {
        LoseConnection(std::get<Farewell>(*arrival));
    }
    return true;
}

void RoomClient::ReceiveOutsideRoom(Message& message) {
    if (state == ClientState::Connecting && std::holds_alternative<Welcome>(message)) {
        state = ClientState::Connected;
        connected();
    } else if (auto* update = std::get_if<RoomListUpdate>(&message); update && InLobby()) {
        roomListUpdated(update->rooms);
    } else if (auto* joined = std::get_if<Joined>(&message); joined && state == ClientState::Joining) {
        room = std::move(*joined);
        state = ClientState::Joined;
        joinedRoom();
    } else if (auto* refusal = std::get_if<Refused>(&message); refusal && state == ClientState::Joining) {
        state = ClientState::Connected;
        refused(refusal->reason);
    } else if (state == ClientState::Leaving && std::holds_alternative<Left>(message)) {
        room = {};
        state = ClientState::Connected;
        leftRoom();
    }
}

void RoomClient::ReceiveInRoom(Message& message) {
    if (auto* entered = std::get_if<PlayerEntered>(&message)) {
        if (FindPlayer(entered->player.actor) || room.players.size() >= kMaxPlayers) return;
        room.players.push_back(entered->player);
        playerEntered(entered->player);
    } else if (auto* left = std::get_if<PlayerLeft>(&message)) {
        std::erase_if(room.players, [&](const Player& player) { return player.actor == left->actor; });
        // With master 1 leaving and 2 named in the message, exchange stores 2 and returns 1, so
        // this is true; when 3 leaves and 1 stays master, it is false.
        const bool hasNewMaster = std::exchange(room.master, left->master) != left->master;
        playerLeft(left->actor, left->time);
        if (hasNewMaster) masterSwitched();
    } else if (auto* ofPlayer = std::get_if<Protocol::SetPlayerProperties>(&message)) {
        const auto player = std::ranges::find(room.players, ofPlayer->actor, &Player::actor);
        if (player == room.players.end()) return;
        player->properties.Merge(ofPlayer->changes);
        playerPropertiesUpdated(ofPlayer->actor, ofPlayer->changes);
    } else if (auto* ofRoom = std::get_if<Protocol::SetRoomProperties>(&message)) {
        room.properties.Merge(ofRoom->changes);
        roomPropertiesUpdated(ofRoom->changes);
    } else {
        sceneMessage(message);
    }
}

void RoomClient::Flush() {
    if (connection) connection->Flush();
}

double RoomClient::Time() const {
    return connection ? connection->Time() : 0;
}

void RoomClient::JoinLobby() {
    if (state != ClientState::Connected) return;
    // Connected can only follow a Welcome, which came through the connection, so the pointer is
    // set.
    connection->Send(WatchLobby{true});
    state = ClientState::InLobby;
}

void RoomClient::LeaveLobby() {
    if (!InLobby()) return;
    connection->Send(WatchLobby{false});
    state = ClientState::Connected;
    leftLobby();
}

void RoomClient::CreateRoom(std::string_view name, RoomOptions options) {
    const std::string fitted = FitText(name, kMaxNameBytes);
    // An empty name is what JoinRandomRoom sends, so a room created here gets "?" instead.
    Join(Protocol::CreateRoom{self, fitted.empty() ? "?" : fitted, options});
}

void RoomClient::JoinRoom(std::string_view name) {
    Join(Protocol::JoinRoom{self, FitText(name, kMaxNameBytes)});
}

void RoomClient::Join(Message request) {
    if (!IsConnectedAndReady()) return;
    LeaveLobby();
    connection->Send(std::move(request));
    state = ClientState::Joining;
}

void RoomClient::LeaveRoom(bool becomeInactive) {
    if (!InRoom()) return;
    connection->Send(Protocol::LeaveRoom{becomeInactive});
    // The room's data stays until Left arrives or the connection ends. LoseConnection counts
    // Leaving as being in the room, so leftRoom is raised in that case too.
    state = ClientState::Leaving;
}

const Player* RoomClient::FindPlayer(Actor actor) const {
    const auto found = std::ranges::find(room.players, actor, &Player::actor);
    // The pointer leads into room.players, so it must not be kept beyond the next change of that
    // list, which Dispatch or Disconnect may bring.
    return found == room.players.end() ? nullptr : &*found;
}

void RoomClient::SetNickname(std::string_view nickname) {
    self.nickname = FitText(nickname, kMaxNameBytes);
}

void RoomClient::SetPlayerProperties(Properties changes) {
    // Outside a room room.you is 0, and the changes go into self, which later CreateRoom and
    // JoinRoom requests carry. In a room nothing changes here until ReceiveInRoom gets the
    // server's message.
    if (room.you == 0) return self.properties.Merge(changes);
    SendToRoom(Protocol::SetPlayerProperties{room.you, std::move(changes)});
}

void RoomClient::SendToRoom(Message message) {
    if (InRoom()) connection->Send(std::move(message));
}

}  // namespace Services
