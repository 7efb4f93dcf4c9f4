/*
 * Showing the popup stores a price and a callback; Buy, bound by name in the schema, closes it,
 * takes the coins and runs the callback only if the payment succeeded.
 */
#include "collection/editing/PurchasePopup.h"

#include "app/backend/ServerManager.h"
#include "app/wallet/EconomyManager.h"
#include "framework/general/ObjectTreeExtensions.h"

namespace ZurazUdez {

const Registered<PurchasePopup> registered;

void PurchasePopup::Describe(Schema<PurchasePopup>& schema) {
    schema.Required("confirmationItem", &PurchasePopup::confirmationItem)
        .Required("confirmationName", &PurchasePopup::confirmationName)
        .Required("confirmationPrice", &PurchasePopup::confirmationPrice)
        .Required("paymentReason", &PurchasePopup::paymentReason);
    schema.Method("Buy", &PurchasePopup::Buy).Method("HideConfirmationPopup", &PurchasePopup::HideConfirmationPopup);
}

void PurchasePopup::ShowConfirmationPopup(const ItemButton& item, std::string_view name, std::function<void()> onPaid) {
    // Fixed at this moment, so Buy charges what the popup displays.
    price = item.GetPrice();
    processPurchase = std::move(onPaid);
    // Without this, the picture of the item asked about before would stay beside the new one.
    DestroyChildren(*confirmationItem);
    Instantiate(item.icon->Object(), confirmationItem);
    confirmationName->SetText(std::string(name));
    confirmationPrice->SetText(std::to_string(price));
    Object().SetActive(true);
}

void PurchasePopup::Buy() {
    HideConfirmationPopup();
    // Lives until Buy returns, so its scope covers both the payment and what the callback changes.
    const ServerManager::SavedTogether together;
    if (EconomyManager::RemoveCurrency(CurrencyType::Coins, price, paymentReason)) processPurchase();
}

}  // namespace ZurazUdez
