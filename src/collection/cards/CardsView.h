// The card collection: a tile for every character, kart and set of tires, from which each is equipped, bought with
// gems, unlocked with cards or upgraded. It works on the player hub's records, also while it is closed.
#pragma once

#include "collection/cards/TeamPart.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "race/data/UpgradeInformation.h"

namespace ZurazUdez {

class CardFace;
class CardSelector;
class TeamManager;

class CardsView : public Component {
public:
    static void Describe(Schema<CardsView>& schema);

    void LoadCardsView();
    void HideCardsView();
    // Opens that tab and rebuilds its tiles.
    void ShowCards(CardType kind);

    void SelectTeam(TeamPart part);
    // Opens the team screen on it.
    void GoToTeam(TeamPart part);

    // Asks whether to buy it for its price in gems; `name` is what the question calls it.
    void ShowConfirmationWindow(TeamPart part, std::string_view name);
    void BuyCard(TeamPart part);
    void UnlockCard(TeamPart part);
    void UpgradeCard(TeamPart part);
    void ConfirmUpgrade(TeamPart part, EStat stat);

    // Raised when an item has been bought, unlocked or upgraded here.
    Signal<> collectionChanged;

private:
    // "Characters", "Karts" or "Tires".
    void ChangeFrame(const std::string& tab);
    void AddTile(TeamPart part);
    void MarkEquipped();
    void Celebrate(TeamPart unlocked);
    void SaveAndRedraw();

    Ref<Button> characterTabButton, kartTabButton, tiresTabButton;
    Ref<Image> frameIMG;
    Color characterFrame, kartFrame, tiresFrame;
    Ref<CardSelector> cardSelector;
    Ref<SceneObject> cardsContainer, confirmWindow;
    Ref<ScrollView> list;
    Ref<TeamManager> teamManager;
    Ref<Text> ownedText, confirmText;
    Ref<Button> confirmButton;
    Ref<CardFace> confirmFace;

    CardType currentTypeOfCards = CardType::Character;
};

}  // namespace ZurazUdez
