/*
 * Sells one pack for gems, from the press of the button to the grant. Sell stores the pack and
 * wires the button, Ask puts the question to the confirmation window, and the window answers with
 * TransferPurchase or Reset. The button is off from the press until Reset. Payment decides the
 * grant: ProcessPurchase runs when RemoveCurrency succeeds.
 */
#include "progression/shop/PackSeller.h"

#include "app/PreferenceKeys.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/backend/ServerManager.h"
#include "app/wallet/EconomyManager.h"
#include "engine/storage/Prefs.h"
#include "framework/localization/Localization.h"
#include "progression/hub/LevelManager.h"
#include "progression/shop/PurchaseConfirmation.h"
#include "progression/shop/StoreShelves.h"
#include "progression/upgrades/UpgradeManager.h"

namespace ZurazUdez {

void PackSeller::Describe(Schema<PackSeller>& schema) {
    schema.Required("purchaseButton", &PackSeller::purchaseButton);
}

void PackSeller::Sell(ServerItemData item, std::string shownName, PurchaseConfirmation& window) {
    pack = std::move(item);
    packName = std::move(shownName);
    confirmWindow = &window;
    purchaseButton->Object().SetName("Buy" + pack.shortCode);
    purchaseButton->onClick.Add(this, &PackSeller::Ask);
}

std::string PackSeller::Question() const {
    const auto word = [](std::string_view key) { return Localization::GetLocalizedString(key, "STORE"); };
    return fmt::format("{} {} {} {} {}?", word("STORE_AREYOUSURE"), packName, word("STORE_AREYOUSUREB"), pack.price,
                       word("STORE_GEMS"));
}

void PackSeller::Ask() {
    // Off before the window opens, so the same card cannot ask twice; Reset turns it on again.
    purchaseButton->SetInteractable(false);
    confirmWindow->ShowConfirmationWindow(Question(), *this);
}

void PackSeller::CountPurchase() {
    Prefs().SetInt(PreferenceKeys::kPurchases, Prefs().GetInt(PreferenceKeys::kPurchases) + 1);
}

void PackSeller::TransferPurchase() {
    CountPurchase();
    const bool isCoinPack = pack.type == EStoreItem::coinPack;
    // A card pack is reported before its payment is tried and a coin pack after, refused or not.
    if (!isCoinPack) ReportPurchase();
    const char* reason = isCoinPack ? "Coins purchased" : "Card pack purchased";
    // Lives to the end of the function, so the payment, the grant and a coin pack's report all
    // fall within its scope.
    const ServerManager::SavedTogether together;
    if (EconomyManager::RemoveCurrency(CurrencyType::Hard_Currency, pack.price, reason)) ProcessPurchase();
    if (isCoinPack) ReportPurchase();
    // Runs after a refused payment too, or the button would stay off.
    Reset();
}

void PackSeller::ReportPurchase() const {
    const auto event =
        pack.type == EStoreItem::coinPack ? EAnalyticsEvent_Store::ST_Coins : EAnalyticsEvent_Store::ST_CardPacks;
    // The shown name is itself the key, so a pack whose name changes, say with the language, is
    // reported as a first purchase again.
    if (Prefs().GetString(packName).empty()) {
        Prefs().SetString(packName, "PURCHASED");
        AnalyticsManager::ReportAnalyticsEvent_Store(event, {{"firstTime", packName}}, "ST_FirstTime_" + packName);
    } else {
        AnalyticsManager::ReportAnalyticsEvent_Store(event, {{"item", packName}}, "ST_" + packName);
    }
}

void PackSeller::ProcessPurchase() const {
    if (pack.type == EStoreItem::cardPack) {
        return LevelManager::Instance()->CardsPack(pack.quantity, static_cast<float>(pack.probability), pack.shortCode,
                                                   ThemeOfPack(pack.shortCode));
    }
    // Types other than cardPack end here too, with their quantity taken as coins.
    EconomyManager::AddCurrency(CurrencyType::Coins, pack.quantity, "Purchase in Store");
    LevelManager::CountReward({pack.quantity, CurrencyType::Coins});
    UpgradeManager::Instance()->RewardCurrency(CurrencyType::Coins, pack.quantity);
}

}  // namespace ZurazUdez
