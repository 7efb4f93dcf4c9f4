// One of every message, with all its fields set.
#pragma once

#include "protocol/Messages.h"

namespace Protocol {

// The messages test compares the length of this list with the number of message types, so a new
// type needs an entry here. All of them must be valid, as each is encoded, which throws on a value
// out of range. Setup, for one, carries ten values because a single one is refused.
inline std::vector<Message> SampleMessages() {
    // One property of each kind of value: a flag, a whole number, a float, a double and a text.
    // The ñ here and in the names takes more than one byte.
    const Properties properties{
        {{"flag", true}, {"int", -7}, {"float", 1.5f}, {"time", 12.25}, {"text", std::string("año")}}};
    const Player player{3, "Ñandú", properties};
    const Pose pose{{1, 2, -3}, {0, 1, 0, 0}};
    return {AskTime{4.5},
            WatchLobby{true},
            CreateRoom{player, "Room 1", {4, 10'000}},
            JoinRoom{player, "Room 1"},
            LeaveRoom{true},
            SetRoomAccess{false, true},
            Welcome{1.5},
            TellTime{4.5, 9.5},
            RoomListUpdate{{{"Room 1", 2, 4, true, false}}},
            Joined{"Room 1", 3, 1, {player}, properties},
            Refused{Refusal::Full},
            Left{},
            PlayerEntered{player},
            PlayerLeft{1, 3, 8.5},
            SetPlayerProperties{1, properties},
            SetRoomProperties{properties},
            LoadLevel{"Arena"},
            Spawn{{1, 1}, std::string(kKartTemplate), pose, {1}},
            Despawn{{1, 2}},
            Call{{1, 1}, RemoteCall::Setup, Values(10, std::string("{}")), 1},
            Stream{{1, 1}, 99, pose, {0.5f, 100}}};
}

}  // namespace Protocol
