// A cup's card in the campaign's list: locked, ready to be unlocked, or open.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace ZurazUdez {

class CupObj : public Component {
public:
    static void Describe(Schema<CupObj>& schema);

    void SetProgressData(const std::string& name, std::shared_ptr<const Sprite> cupLogo);
    // The sprite takes the place of the whole card.
    void SetLockedData(int reqBarrels, std::shared_ptr<const Sprite> lockedIcon);
    // A locked card shows the player's barrels against those it needs instead.
    void SetBarrels(int numBarrels, int playerGoldBarrels);
    void SetCanUnlock(bool value);
    // The card takes no presses while it shows what it needs.
    void ToggleRequirements(bool state);

    Ref<Button> cupButton;

private:
    void OnEnable() override;

    Ref<Text> cupName, requiredBarrels, barrelsProgress;
    Ref<Image> cupIcon;
    Ref<SceneObject> requirements;
    int requiBarrels = 0;
    bool canUnlock = false;
};

}  // namespace ZurazUdez
