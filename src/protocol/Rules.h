// What can be made and called in a room, and by whom. The relay enforces it; clients follow it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Protocol {

// A player's number in a room: counted from 1 in the order of joining, and never given twice.
using Actor = uint16_t;

// A networked object is numbered by its owner, so that making one needs no answer from the relay.
struct ViewId {
    static ViewId FromNumber(int32_t number) {
        return {static_cast<Actor>(number >> 16), static_cast<uint16_t>(number)};
    }
    int32_t Number() const { return owner << 16 | serial; }

    auto operator<=>(const ViewId&) const = default;

    Actor owner = 0;
    uint16_t serial = 0;
};

// The room's own object, which every client has without being told.
inline constexpr ViewId kRoomView{0, 1};

enum class ObjectKind : uint8_t { Room, Player, Kart, Item };

inline constexpr std::string_view kPlayerTemplate = "PhotonPrefabs/PhotonNetworkPlayer";
inline constexpr std::string_view kKartTemplate = "PhotonPrefabs/Kart";
inline constexpr std::string_view kItemFolder = "PhotonPrefabs/Powerups/";

// Nothing for a template that may not be made over the network.
std::optional<ObjectKind> KindOfTemplate(std::string_view path);
// How many of them one player may own at a time.
int MostPerPlayer(ObjectKind kind);

enum class RemoteCall : uint8_t { RPC_LoadedGameScene, RPC_CreatePlayer, Setup, TurnToBomb, Explode, DestroySelfRPC };

struct CallRule {
    enum class From { Anyone, Master, Owner };
    // A buffered call is made once for each object, and is replayed to those who join later.
    enum class To { Master, All, AllBuffered };

    ObjectKind on;
    From from;
    To to;
    size_t argumentCount = 0;
};

CallRule RuleOf(RemoteCall call);

}  // namespace Protocol
