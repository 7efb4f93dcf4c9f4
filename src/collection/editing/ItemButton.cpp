/*
 * Shows the picture, price and ownership that a derived tile passes to Show, and recolours the
 * price on each currency update. It listens only between OnEnable and OnDisable.
 */
#include "collection/editing/ItemButton.h"

#include "app/save/DataManager.h"
#include "framework/events/EventManager.h"

namespace ZurazUdez {
namespace {

constexpr Color kTooDear = Color::FromRgb(0xFF5A5A);

}  // namespace

void ItemButton::Describe(Schema<ItemButton>& schema) {
    schema.Required("priceText", &ItemButton::priceText)
        .Required("lockedObject", &ItemButton::lockedObject)
        .Required("hightlightObject", &ItemButton::hightlightObject)
        .Required("icon", &ItemButton::icon);
}

void ItemButton::Show(std::shared_ptr<const Sprite> picture, int coins, bool isOwned) {
    price = coins;
    bought = isOwned;
    icon->SetSprite(std::move(picture));
    priceText->SetText(std::to_string(price));
    lockedObject->SetActive(!bought);
    Highlight(false);
    // The colour depends on the new price, so it can't wait for the next currency update.
    CheckPrices();
}

void ItemButton::OnEnable() {
    EventManager::StartListening(EZurazUdezEvent::UpdateCurrencyDisplays, this, &ItemButton::CheckPrices);
}

void ItemButton::OnDisable() {
    EventManager::StopListening(EZurazUdezEvent::UpdateCurrencyDisplays, this, &ItemButton::CheckPrices);
}

void ItemButton::CheckPrices() {
    // With 50 coins, a price of 50 stays white and 51 turns red.
    priceText->SetColor(DataManager::LocalData().coins < price ? kTooDear : Color::White());
}

}  // namespace ZurazUdez
