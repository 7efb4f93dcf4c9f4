/*
 * Fills an editor button with a kart item, and lights it up when the editor's event carries that
 * item's index.
 */
#include "collection/kart/editor/KartCustomizationButton.h"

#include "framework/events/EventManager.h"
#include "progression/hub/LevelManager.h"

namespace ZurazUdez {
namespace {

const Registered<KartCustomizationButton> registered;

constexpr auto kChosen = EZurazUdezEvent::KartCustomizationButtonsUpdated;

}  // namespace

void KartCustomizationButton::Describe(Schema<KartCustomizationButton>& schema) {
    schema.Inherit<ItemButton>().Required("offSprite", &KartCustomizationButton::offSprite);
}

void KartCustomizationButton::SetInfo(KartItem shownItem, int coins) {
    item = shownItem;
    // This comes before Show, which is told whether the item is owned. Items already owned are
    // passed over, so refilling the list does not save the inventory again.
    if (coins <= 0 && !item.IsOwned()) {
        item.AddToVault();
        LevelManager::Instance()->SavePlayerInventory();
    }
    Show(item.Icon(), coins, item.IsOwned());
}

void KartCustomizationButton::OnEnable() {
    ItemButton::OnEnable();
    // The off button never gets SetInfo, so its item keeps kNoSticker and answers to -1.
    EventManager::StartListening(kChosen, this, &KartCustomizationButton::UpdateHighlight);
}

void KartCustomizationButton::OnDisable() {
    ItemButton::OnDisable();
    EventManager::StopListening(kChosen, this, &KartCustomizationButton::UpdateHighlight);
}

}  // namespace ZurazUdez
