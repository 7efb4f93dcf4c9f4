// Everything that the room relay and its clients say to each other. Messages.cpp gives each field its range, once, for
// both ends: what Decode returns is within them. Any change to either file needs a new kVersion.
#pragma once

#include <array>

#include "protocol/Rules.h"
#include "protocol/Value.h"

namespace Protocol {

inline constexpr uint32_t kVersion = 1;

inline constexpr int kMinPlayers = 2, kMaxPlayers = 8;
inline constexpr size_t kMaxRooms = 256;
inline constexpr size_t kMaxNameBytes = 64;
inline constexpr size_t kMaxStreamValues = 280;
// The largest packet that the relay takes from a client.
inline constexpr size_t kMaxRequestBytes = 8 * 1024;

// Why a connection ended. These travel outside the messages, and keep their numbers in every version.
enum class Farewell : uint8_t { Lost, Left, Unreachable, OtherVersion, BadMessage, Flooding, ServerStopped };

struct Pose {
    std::array<float, 3> position{};
    // A quaternion's x, y, z and w, of any length.
    std::array<float, 4> rotation{0, 0, 0, 1};

    bool operator==(const Pose&) const = default;
};

struct Player {
    Actor actor = 0;
    std::string nickname;
    Properties properties;
};

struct RoomOptions {
    uint8_t maxPlayers = kMaxPlayers;
    // How long the seat of a player who has gone stays reserved.
    uint16_t playerTtlMilliseconds = 0;
};

struct RoomInfo {
    std::string name;
    // With the reserved seats.
    uint8_t playerCount = 0, maxPlayers = kMaxPlayers;
    bool isOpen = true;
    // It is gone, or hidden.
    bool removedFromList = false;
};

// From a client. The relay fills in the actor of a `Player`.

struct AskTime {
    double clientTime = 0;
};
struct WatchLobby {
    bool watch = true;
};
struct CreateRoom {
    Player player;
    std::string name;
    RoomOptions options;
};
struct JoinRoom {
    Player player;
    // Empty for any that is open, visible and has a seat.
    std::string name;
};
struct LeaveRoom {
    bool becomeInactive = false;
};
struct SetRoomAccess {
    bool isOpen = true, isVisible = true;
};

// From the relay. Its times are seconds on the shared clock, which is never zero.

struct Welcome {
    double time = 0;
};
struct TellTime {
    double clientTime = 0, time = 0;
};
// All listed rooms at first, and then those that changed.
struct RoomListUpdate {
    std::vector<RoomInfo> rooms;
};
struct Joined {
    std::string name;
    Actor you = 0, master = 0;
    std::vector<Player> players;
    Properties properties;
};
enum class Refusal : uint8_t { NameTaken, TooManyRooms, NoSuchRoom, Closed, Full, NoRandomRoom };
struct Refused {
    Refusal reason{};
};
struct Left {};
struct PlayerEntered {
    Player player;
};
// The player's objects go with them.
struct PlayerLeft {
    Actor actor = 0, master = 0;
    double time = 0;
};

// From a client, and on to the room. Properties come back to their writer too, so that all see changes in one order.

struct SetPlayerProperties {
    Actor actor = 0;
    Properties changes;
};
struct SetRoomProperties {
    Properties changes;
};
struct LoadLevel {
    std::string scene;
};
struct Spawn {
    ViewId view;
    std::string path;
    Pose pose;
    // A kart's is its owner's actor number; an item's is the view number of its owner's kart.
    Values data;
};
struct Despawn {
    ViewId view;
};
struct Call {
    ViewId view;
    RemoteCall call{};
    Values arguments;
    // Filled in by the relay.
    Actor sender = 0;
};
// The only message that may be lost or overtaken.
struct Stream {
    ViewId view;
    // The sender's frame count.
    uint32_t frame = 0;
    Pose pose;
    std::vector<float> values;
};

using Message = std::variant<AskTime, WatchLobby, CreateRoom, JoinRoom, LeaveRoom, SetRoomAccess, Welcome, TellTime,
                             RoomListUpdate, Joined, Refused, Left, PlayerEntered, PlayerLeft, SetPlayerProperties,
                             SetRoomProperties, LoadLevel, Spawn, Despawn, Call, Stream>;

// Throws when a field is outside its range.
std::string Encode(Message message);
// Nothing unless the bytes are exactly one message.
std::optional<Message> Decode(std::string_view bytes);

}  // namespace Protocol
