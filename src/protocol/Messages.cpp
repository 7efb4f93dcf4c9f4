/*
 * Carries a message to bytes and back through one set of Transfer overloads, which name the fields
 * in wire order. Encode and Decode both go through TransferWhole, which sends the index of the
 * variant's alternative first and then hands that alternative to its overload. The Wire remembers
 * a failure, so the overloads return nothing and the verdict comes once, at the end. The order of
 * the calls is the format, so moving one changes what both ends must speak. Integers, texts and
 * list sizes out of range fail the transfer, while reals are clamped.
 */
#include "protocol/Messages.h"

#include "protocol/Wire.h"

namespace Protocol {
namespace {

constexpr size_t kMaxKeyBytes = 32, kMaxPropertyTextBytes = 64;
// A Call with ten texts of 512 bytes takes 1 + 4 + 1 + 2 + 10 * 515 + 2 = 5160 bytes, which must
// stay within kMaxRequestBytes, 8192, if these grow.
constexpr size_t kMaxArguments = 10, kMaxArgumentTextBytes = 512;
constexpr size_t kMaxSpawnData = 1, kMaxPathBytes = 96;
constexpr int kMaxPlayerTtlMilliseconds = 60'000;
constexpr float kMaxCoordinate = 10'000, kMaxFloat = 1e6;
constexpr double kMaxSeconds = 1e12;

// The index of the held type goes first, and the branch for that type carries the value. A type
// added to Value without a branch here would send its index alone.
void Transfer(Wire& wire, Value& value, size_t maxTextBytes) {
    wire.Variant(value, [&]<class T>(T& held) {
        if constexpr (std::same_as<T, bool>) wire.Flag(held);
        if constexpr (std::same_as<T, int32_t>) wire.Integer(held);
        if constexpr (std::same_as<T, float>) wire.Real(held, kMaxFloat);
        if constexpr (std::same_as<T, double>) wire.Real(held, kMaxSeconds);
        if constexpr (std::same_as<T, std::string>) wire.Text(held, 0, maxTextBytes);
    });
}

void Transfer(Wire& wire, Properties& properties) {
    wire.List(properties.entries, Properties::kMaxCount, [&](Property& property) {
        wire.Text(property.key, 1, kMaxKeyBytes);
        Transfer(wire, property.value, kMaxPropertyTextBytes);
    });
}

// The owner may be 0, as in kRoomView, but a serial starts at 1.
void Transfer(Wire& wire, ViewId& view) {
    wire.Integer(view.owner);
    wire.Integer(view.serial, 1);
}

// A coordinate of 12000 becomes 10000 and a NaN becomes 0, so a rotation may even come out as all
// zeros.
void Transfer(Wire& wire, Pose& pose) {
    for (float& coordinate : pose.position) wire.Real(coordinate, kMaxCoordinate);
    for (float& part : pose.rotation) wire.Real(part, 1);
}

void Transfer(Wire& wire, Player& player) {
    // No lower limit, since it is still 0 when a client sends it.
    wire.Integer(player.actor);
    wire.Text(player.nickname, 0, kMaxNameBytes);
    Transfer(wire, player.properties);
}

void Transfer(Wire& wire, AskTime& message) {
    wire.Real(message.clientTime, kMaxSeconds);
}

void Transfer(Wire& wire, WatchLobby& message) {
    wire.Flag(message.watch);
}

void Transfer(Wire& wire, CreateRoom& message) {
    Transfer(wire, message.player);
    wire.Text(message.name, 1, kMaxNameBytes);
    wire.Integer(message.options.maxPlayers, kMinPlayers, kMaxPlayers);
    wire.Integer(message.options.playerTtlMilliseconds, 0, kMaxPlayerTtlMilliseconds);
}

void Transfer(Wire& wire, JoinRoom& message) {
    Transfer(wire, message.player);
    wire.Text(message.name, 0, kMaxNameBytes);
}

void Transfer(Wire& wire, LeaveRoom& message) {
    wire.Flag(message.becomeInactive);
}

void Transfer(Wire& wire, SetRoomAccess& message) {
    wire.Flag(message.isOpen);
    wire.Flag(message.isVisible);
}

void Transfer(Wire& wire, Welcome& message) {
    wire.Real(message.time, kMaxSeconds);
}

void Transfer(Wire& wire, TellTime& message) {
    wire.Real(message.clientTime, kMaxSeconds);
    wire.Real(message.time, kMaxSeconds);
}

void Transfer(Wire& wire, RoomListUpdate& message) {
    wire.List(message.rooms, kMaxRooms, [&](RoomInfo& room) {
        wire.Text(room.name, 1, kMaxNameBytes);
        // Has to come before playerCount, whose upper limit it is: with maxPlayers 4, a
        // playerCount of 5 is refused.
        wire.Integer(room.maxPlayers, kMinPlayers, kMaxPlayers);
        wire.Integer(room.playerCount, 0, room.maxPlayers);
        wire.Flag(room.isOpen);
        wire.Flag(room.removedFromList);
    });
}

void Transfer(Wire& wire, Joined& message) {
    wire.Text(message.name, 1, kMaxNameBytes);
    wire.Integer(message.you, 1);
    wire.Integer(message.master, 1);
    wire.List(message.players, kMaxPlayers, [&](Player& player) { Transfer(wire, player); });
    Transfer(wire, message.properties);
}

void Transfer(Wire& wire, Refused& message) {
    wire.Enum(message.reason);
}

void Transfer(Wire&, Left&) {}

void Transfer(Wire& wire, PlayerEntered& message) {
    Transfer(wire, message.player);
}

void Transfer(Wire& wire, PlayerLeft& message) {
    wire.Integer(message.actor, 1);
    wire.Integer(message.master, 1);
    wire.Real(message.time, kMaxSeconds);
}

void Transfer(Wire& wire, SetPlayerProperties& message) {
    wire.Integer(message.actor, 1);
    Transfer(wire, message.changes);
}

void Transfer(Wire& wire, SetRoomProperties& message) {
    Transfer(wire, message.changes);
}

void Transfer(Wire& wire, LoadLevel& message) {
    wire.Text(message.scene, 1, kMaxNameBytes);
}

void Transfer(Wire& wire, Spawn& message) {
    Transfer(wire, message.view);
    wire.Text(message.path, 1, kMaxPathBytes);
    wire.Require(KindOfTemplate(message.path).has_value());
    Transfer(wire, message.pose);
    // The 0 lets a text through only when it is empty.
    wire.List(message.data, kMaxSpawnData, [&](Value& value) { Transfer(wire, value, 0); });
}

void Transfer(Wire& wire, Despawn& message) {
    Transfer(wire, message.view);
}

void Transfer(Wire& wire, Call& message) {
    Transfer(wire, message.view);
    wire.Enum(message.call);
    wire.List(message.arguments, kMaxArguments, [&](Value& value) { Transfer(wire, value, kMaxArgumentTextBytes); });
    // Enum has left a real member in call by now, so RuleOf finds its case: Setup needs exactly 10
    // arguments, Explode none.
    wire.Require(message.arguments.size() == RuleOf(message.call).argumentCount);
    wire.Integer(message.sender);
}

// At most 1 + 4 + 4 + 28 + 2 + 280 * 4 = 1159 bytes with the message's index.
void Transfer(Wire& wire, Stream& message) {
    Transfer(wire, message.view);
    wire.Integer(message.frame);
    Transfer(wire, message.pose);
    wire.List(message.values, kMaxStreamValues, [&](float& value) { wire.Real(value, kMaxCoordinate); });
}

bool TransferWhole(Wire& wire, Message& message) {
    // The index is the type's place in Message, 20 for Stream, so a type inserted there renumbers
    // those after it.
    wire.Variant(message, [&](auto& held) { Transfer(wire, held); });
    return wire.IsComplete();
}

}  // namespace

// Works on a copy because writing alters the message too: Real clamps in place.
std::string Encode(Message message) {
    Wire wire;
    if (!TransferWhole(wire, message)) throw std::invalid_argument("a network message is outside its ranges");
    return wire.TakeBytes();
}

std::optional<Message> Decode(std::string_view bytes) {
    Wire wire(bytes);
    Message message;
    if (!TransferWhole(wire, message)) return std::nullopt;
    return message;
}

}  // namespace Protocol
