// The team screen: the roster, one entry at a time on the preview stage, with its stats, cards and special item.
// From here an entry is equipped, bought, unlocked or upgraded, and its spare cards are sold.
#pragma once

#include "collection/cards/Card.h"
#include "collection/cards/TeamPart.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/ui/widgets/SelectedButton.h"
#include "race/data/UpgradeInformation.h"

namespace ZurazUdez {

class CardsView;

// How full the bar of a stat is with that many points, in steps of a tenth.
float StatBarFill(CardType kind, EStat stat, int points);

class TeamManager : public Component {
public:
    static void Describe(Schema<TeamManager>& schema);

    // Opens it on the equipped character.
    void LoadTeamView();
    void HideTeamView() { Object().SetActive(false); }
    // Takes the preview stage back from a screen that lay over this one.
    void RestoreRenderedView();

    // Shows the equipped entry of that kind.
    void ChangeTab(CardType kind);
    void NextOption() { ChangeOption(1); }
    void PreviousOption() { ChangeOption(-1); }
    // These open the entry's tab if another is open.
    void GoTo(TeamPart part);
    void GoToCharacter(MiniCharacters character) { GoTo(character); }
    void GoToKart(MiniKarts kart) { GoTo(kart); }
    void GoToTires(MiniTires tires) { GoTo(tires); }
    // Redraws the panel.
    void LoadStats();

    // These act on the entry that is shown. Without cards of it, the last three do nothing.
    void SelectOption();
    void BuyWithGems();
    void UnlockCard();
    void UpgradeCard();
    void TradeForCoins();

    // What the card popup calls once the player has confirmed.
    void ConfirmUpgrade(TeamPart upgradeableItem, EStat stat);
    static void ConfirmTradeForCoins(int coins, const Card& card, int quantity);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ChangeOption(int sign);
    void ShowOnStage(bool isOwned);
    void ShowDescription();
    void ShowActions(bool isOwned);
    void SaveAndRedraw();

    Ref<Button> characterTabButton, kartTabButton, tiresTabButton;
    Ref<Text> characterNameBanner, powerupName, powerupDescription, cardsQuantity, buyButtonText;
    Ref<Image> BannerIMG, ContainerIMG, PowerupBoxIMG, powerupIcon;
    // Stands where the special item does for a character.
    Ref<Image> partPicture;
    Ref<Image> velocityPointsBar, accelerationPointsBar, handlingPointsBar;
    Ref<SceneObject> powerup, customizeButton, customizeKartButton, topBar, homeView;
    Ref<SelectedButton> selectButton;
    Ref<Button> tradeCardsButton, buyButton;
    // Upgrading and unlocking with cards are offered by the content's own controls, wired to UpgradeCard and
    // UnlockCard; the screen's upgrade and unlock buttons, where a layout has them, stay hidden.
    Ref<Button> improveButton, cardsUnlockButton;
    Ref<Button> upgradeButton, unlockButton;
    Ref<RawImage> avatarRawImage;
    Ref<CardsView> cardsView;

    // Its kind is the open tab. It need be neither equipped nor owned.
    TeamPart shown = MiniCharacters::Avatar;
};

}  // namespace ZurazUdez
