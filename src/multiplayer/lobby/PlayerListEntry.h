// One player's row inside a room. The player's own has the button by which they say that they are ready.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "protocol/Messages.h"

namespace ZurazUdez::MultiPlayer {

class PlayerListEntry : public Component {
public:
    static void Describe(Schema<PlayerListEntry>& schema);

    void InitializeWithPlayer(const Protocol::Player& player);
    void SetPlayerReady(bool playerReady);
    void ShowAsMaster(bool isMaster) { masterBadge->SetActive(isMaster); }

private:
    void OnStart() override;
    void ToggleReady();

    Ref<Text> nameLabel;
    Ref<Image> iconImage, checkImage;
    Ref<Button> readyButton;
    Ref<SceneObject> masterBadge;
    Protocol::Actor ownerId = 0;
    bool isPlayerReady = false;
};

}  // namespace ZurazUdez::MultiPlayer
