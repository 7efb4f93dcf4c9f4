/*
 * Puts an item on its tile and switches the tile's buttons and marks. SetCardData comes first,
 * since it stores the item whose price the locked state looks up. One of the upgrade roles may
 * follow, and it replaces the buy button that a locked tile starts with.
 */
#include "collection/cards/CardSelector.h"

#include "engine/core/Strings.h"
#include "framework/localization/Localization.h"
#include "progression/upgrades/CardRules.h"
#include "race/data/TeamComponents.h"

namespace ZurazUdez {

const Registered<CardSelector> registered;

void CardSelector::Describe(Schema<CardSelector>& schema) {
    using C = CardSelector;
    schema.Required("face", &C::face).Required("cardQuantity", &C::cardQuantity).Required("progress", &C::progress);
    schema.Required("lockedState", &C::lockedState).Required("glow", &C::glow).Required("moreInfo", &C::moreInfo);
    schema.Required("selectedCheck", &C::selectedCheck).Required("unselectedCheck", &C::unselectedCheck);
    schema.Required("upgradeButton", &C::upgradeButton).Required("buttonText", &C::buttonText);
    schema.Required("buyBtn", &C::buyBtn).Required("buyBtnText", &C::buyBtnText);
}

void CardSelector::SetCardData(TeamPart item, int count, bool unlocked) {
    part = item;
    face->Show(part);
    cardQuantity->SetNumber(count);
    // The cast keeps the fraction: 3 of 5 cards fill 0.6, where whole numbers would give 0.
    progress->SetFillAmount(static_cast<float>(count) / kCardsPerStep);
    SetLockedState(!unlocked);
}

void CardSelector::SetLockedState(bool isLocked) {
    lockedState->SetActive(isLocked);
    buyBtn->Object().SetActive(isLocked);
    buyBtnText->SetText(
        Localization::Format("STORE_BUYTEAM", "STORE", TeamComponents::Instance()->Get(part)->priceInGems));
    // An item that is not owned cannot be selected by clicking its tile; the buy button has a
    // click of its own.
    RequireComponent<Button>().SetInteractable(!isLocked);
}

void CardSelector::SetSelected(bool isSelected) {
    glow->SetActive(isSelected);
    selectedCheck->SetActive(isSelected);
    unselectedCheck->SetActive(!isSelected);
}

void CardSelector::SetFullyUpgraded() {
    ShowUpgradeButton("CARDS_MAXED");
    upgradeButton->SetInteractable(false);
}

void CardSelector::ShowUpgradeButton(std::string_view key) {
    // A locked item with enough cards is unlocked with them, so the offer to buy it goes.
    buyBtn->Object().SetActive(false);
    upgradeButton->Object().SetActive(true);
    buttonText->SetText(ToUpper(Localization::GetLocalizedString(key, "CARDS")));
}

}  // namespace ZurazUdez
