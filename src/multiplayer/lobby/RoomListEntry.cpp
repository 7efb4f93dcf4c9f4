/*
 * Shows a room's name and how full it is, and joins that room at a click.
 */
#include "multiplayer/lobby/RoomListEntry.h"

#include "services/rooms/Network.h"

namespace ZurazUdez::MultiPlayer {

const Registered<RoomListEntry> registered;

void RoomListEntry::Describe(Schema<RoomListEntry>& schema) {
    schema.Required("RoomNameText", &RoomListEntry::RoomNameText)
        .Required("RoomPlayersText", &RoomListEntry::RoomPlayersText)
        .Required("JoinRoomButton", &RoomListEntry::JoinRoomButton);
}

void RoomListEntry::OnCreate() {
    // roomName is read at the click, not copied here, so the handler follows later calls of
    // Initialize.
    JoinRoomButton->onClick.Add(this, [this] { Services::Rooms().JoinRoom(roomName); });
}

void RoomListEntry::Initialize(std::string name, uint8_t currentPlayers, uint8_t maxPlayers) {
    roomName = std::move(name);
    RoomNameText->SetText(roomName);
    // fmt prints uint8_t as a number, not as a character: 3 and 8 give "3 / 8".
    RoomPlayersText->SetText(fmt::format("{} / {}", currentPlayers, maxPlayers));
}

}  // namespace ZurazUdez::MultiPlayer
