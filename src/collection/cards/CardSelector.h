// A tile of the card collection: an item's card, how many of it are held, and the one thing that can be done with it.
#pragma once

#include "collection/cards/CardFace.h"
#include "engine/ui/controls/Button.h"

namespace ZurazUdez {

class CardSelector : public Component {
public:
    static void Describe(Schema<CardSelector>& schema);

    void SetCardData(TeamPart item, int count, bool unlocked);
    TeamPart Part() const { return part; }

    void SetSelected(bool isSelected);
    // Each shows the upgrade button in one of its three roles.
    void SetUpgradeText() { ShowUpgradeButton("CARDS_UPGRADENOW"); }
    void SetUnlockText() { ShowUpgradeButton("CARDS_UNLOCK"); }
    void SetFullyUpgraded();

    Ref<Button> moreInfo, upgradeButton, buyBtn;

private:
    void SetLockedState(bool isLocked);
    void ShowUpgradeButton(std::string_view key);

    Ref<CardFace> face;
    Ref<Text> cardQuantity, buttonText, buyBtnText;
    Ref<Image> progress;
    Ref<SceneObject> lockedState, glow, selectedCheck, unselectedCheck;

    TeamPart part = MiniCharacters::Avatar;
};

}  // namespace ZurazUdez
