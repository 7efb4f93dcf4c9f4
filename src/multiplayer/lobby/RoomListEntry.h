// One row of the lobby's list of rooms.
#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace ZurazUdez::MultiPlayer {

class RoomListEntry : public Component {
public:
    static void Describe(Schema<RoomListEntry>& schema);

    void Initialize(std::string name, uint8_t currentPlayers, uint8_t maxPlayers);

private:
    void OnCreate() override;

    Ref<Text> RoomNameText, RoomPlayersText;
    Ref<Button> JoinRoomButton;
    std::string roomName;
};

}  // namespace ZurazUdez::MultiPlayer
