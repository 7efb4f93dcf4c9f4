// What cards buy: five of an item's cards unlock it, five more raise one of its stats, and spare ones sell for coins.
// These change the records in memory; the caller saves. A refusal changes nothing.
#pragma once

#include "app/save/PlayerInventory.h"
#include "progression/hub/PlayerLevelData.h"
#include "race/data/UpgradeInformation.h"

namespace ZurazUdez {

inline constexpr int kCardsPerStep = 5;

std::vector<Card>& CardsOfKind(PlayerInventory& inventory, CardType kind);
// Nothing when none was ever drawn.
Card* FindCard(PlayerInventory& inventory, TeamPart part);
int CardsHeld(PlayerInventory& inventory, TeamPart part);

int UpgradesOf(const Unlockables& item, EStat stat);
// Stats rise evenly: only one that no other lies below, and only up to the limit.
bool CanRaise(const Unlockables& item, EStat stat);

// Refused when it is owned already, or with too few cards.
bool UnlockWithCards(PlayerInventory& inventory, PlayerLevelData& level, TeamPart part);
// Refused unless it is owned, the stat can be raised and there are cards enough.
bool UpgradeWithCards(PlayerInventory& inventory, PlayerLevelData& level, TeamPart part, EStat stat);

// Copies karts' and tires' cards that an old save holds among the characters to their own lists. True if any was.
bool RefileCards(PlayerInventory& inventory);

}  // namespace ZurazUdez
