/*
 * Applies the card rules to the inventory and the level data that the caller passes in. Unlocking
 * and upgrading both pay through SpendStep, which they call as their last check, so that a refusal
 * for another reason costs no cards. Cards are matched by id, owned items by name.
 */
#include "progression/upgrades/CardRules.h"

namespace ZurazUdez {
namespace {

// In the order of EStat.
constexpr std::array kCounters = {&Unlockables::velocity, &Unlockables::acceleration, &Unlockables::handling};

// With 7 cards it leaves 2 and succeeds; with 4 it takes nothing. Enough cards held means that
// FindCard has an entry, so its result needs no check.
bool SpendStep(PlayerInventory& inventory, TeamPart part) {
    if (CardsHeld(inventory, part) < kCardsPerStep) return false;
    FindCard(inventory, part)->quantity -= kCardsPerStep;
    return true;
}

}  // namespace

std::vector<Card>& CardsOfKind(PlayerInventory& inventory, CardType kind) {
    switch (kind) {
        case CardType::Character: return inventory.CharacterCards;
        case CardType::Kart: return inventory.KartCards;
        default: return inventory.TiresCards;
    }
}

// Points into the list itself, so adding cards to that list may invalidate it.
Card* FindCard(PlayerInventory& inventory, TeamPart part) {
    std::vector<Card>& cards = CardsOfKind(inventory, part.Kind());
    const auto found = std::ranges::find(cards, part.CardId(), &Card::id);
    return found == cards.end() ? nullptr : &*found;
}

int CardsHeld(PlayerInventory& inventory, TeamPart part) {
    const Card* card = FindCard(inventory, part);
    return card ? card->quantity : 0;
}

int UpgradesOf(const Unlockables& item, EStat stat) {
    return item.*kCounters[static_cast<size_t>(stat)];
}

// With counts 2, 1, 1 the first stat must wait, while either of the others may rise to 2.
bool CanRaise(const Unlockables& item, EStat stat) {
    const int count = UpgradesOf(item, stat);
    return count < Unlockables::kMaxUpgrades && count == std::min({item.velocity, item.acceleration, item.handling});
}

bool UnlockWithCards(PlayerInventory& inventory, PlayerLevelData& level, TeamPart part) {
    if (level.FindOwned(part) || !SpendStep(inventory, part)) return false;
    level.OwnedOfKind(part.Kind()).push_back({part.Name()});
    return true;
}

bool UpgradeWithCards(PlayerInventory& inventory, PlayerLevelData& level, TeamPart part, EStat stat) {
    std::vector<Unlockables>& owned = level.OwnedOfKind(part.Kind());
    const auto item = std::ranges::find(owned, part.Name(), &Unlockables::name);
    // The order matters: SpendStep takes the cards as soon as it is reached, so it stands last.
    if (item == owned.end() || !CanRaise(*item, stat) || !SpendStep(inventory, part)) return false;
    ++((*item).*kCounters[static_cast<size_t>(stat)]);
    return true;
}

bool RefileCards(PlayerInventory& inventory) {
    bool changed = false;
    for (const Card& card : inventory.CharacterCards) {
        const std::optional<TeamPart> part = TeamPart::FromName(card.name);
        // Skipping an item that already has an entry keeps a second run from adding it twice, as
        // the misplaced originals stay where they are.
        if (!part || part->Kind() == CardType::Character || FindCard(inventory, *part)) continue;
        // Never adds to the list being walked, since characters were skipped above.
        CardsOfKind(inventory, part->Kind()).push_back(MakeCard(*part, card.quantity));
        changed = true;
    }
    return changed;
}

}  // namespace ZurazUdez
