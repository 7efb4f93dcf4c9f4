// Draws the cards of every grant into the player's inventory, and lists them for the reveal. It never saves.
// It sits beside the player hub, which empties the two lists before each grant.
#pragma once

#include "app/save/PlayerInventory.h"
#include "engine/scene/Component.h"

namespace ZurazUdez {

class CardCreator : public Component {
public:
    void SetPlayerInventory(std::shared_ptr<PlayerInventory> value) { inventory = std::move(value); }
    // Whether ordinary draws range over the whole roster, or only over its first few.
    void SetUnlocked(bool value) { firstUnlocked = value; }

    // Five of Tulso: just enough for the first upgrade.
    void CreateInitialCards();
    // These two favour items that are one card short of an unlock or an upgrade.
    void CreateLevelUpCards(CardType kind);
    void CreateWSCCards(int count);
    // `probability` is the chance in percent that the whole pack comes from items of which no card is held.
    void CreateCardsFromPack(int count, float probability);
    void CreateCardsOfType(int count, CardType kind);
    void CreateCardsOfWrestlers(int count);
    void CreateCardsOfCatrina(int count);
    void CreateCardsOfHalloween(int count);
    void CreateCardsOfChristmas(int count);
    void CreateCardsOfSanValentin(int count);

    // Each drawn card with the holding after its draw, and the holdings before.
    std::vector<Card> generatedCards;
    std::vector<int> previousCardNumber;

private:
    using Pool = std::vector<TeamPart>;
    struct Theme;

    Pool NormalPool(CardType kind) const;
    Pool OnlyNewMinis(CardType kind) const;
    std::optional<TeamPart> CheckCardProbability(float appearProbability, CardType kind) const;
    void CreateThemedCards(int count, const Theme& theme);
    // `draw` gives the item of each card.
    void CreateCards(int count, const std::function<TeamPart()>& draw);
    void AddCard(TeamPart part);
    void SendCardsToAnalytics() const;

    bool firstUnlocked = false;
    std::shared_ptr<PlayerInventory> inventory;
};

}  // namespace ZurazUdez
