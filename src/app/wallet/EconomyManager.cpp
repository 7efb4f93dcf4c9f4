/*
 * Changes the two balances in the save. AddCurrency and RemoveCurrency go through Change, which
 * credits, saves and then announces, while Credit alone leaves the last two steps to its caller.
 */
#include "app/wallet/EconomyManager.h"

#include "app/backend/ServerManager.h"
#include "app/popups/ErrorManager.h"
#include "app/save/DataManager.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"

namespace ZurazUdez {
namespace {

// Null for a currency that has no balance.
int* BalanceOf(CurrencyType currency) {
    SaveGame& save = DataManager::LocalData();
    return currency == CurrencyType::Coins           ? &save.coins
           : currency == CurrencyType::Hard_Currency ? &save.gems
                                                     : nullptr;
}

void Change(CurrencyType currency, int64_t amount) {
    EconomyManager::Credit(currency, amount);
    ServerManager::SaveGame();
    EventManager::TriggerEvent(EZurazUdezEvent::UpdateCurrencyDisplays);
}

}  // namespace

void EconomyManager::AddCurrency(CurrencyType currency, int amount, std::string_view) {
    Change(currency, amount);
}

void EconomyManager::Credit(CurrencyType currency, int64_t amount) {
    // The sum is made in 64 bits, so it cannot overflow before it is clamped: 999,990 + 20 gives
    // 999,999. A currency without a balance is left out silently.
    if (int* balance = BalanceOf(currency)) {
        *balance = static_cast<int>(std::clamp<int64_t>(*balance + amount, 0, kMaxBalance));
    }
}

bool EconomyManager::RemoveCurrency(CurrencyType currency, int amount, std::string_view) {
    // A currency without a balance counts as 0, so a price of 1 is refused.
    if (const int* balance = BalanceOf(currency); (balance ? *balance : 0) < amount) {
        ErrorManager& popup = *ErrorManager::Instance();
        popup.TriggerError(Localization::GetLocalizedString("ERROR_CURRENCY", "ERRORS"), false);
        popup.SendToStore(currency);
        EventManager::TriggerEvent(EZurazUdezEvent::PurchaseFailed);
        return false;
    }
    Change(currency, -static_cast<int64_t>(amount));
    // Comes after Change, so listeners find the price already taken off.
    EventManager::TriggerEvent(EZurazUdezEvent::PurchaseSuccessful);
    return true;
}

}  // namespace ZurazUdez
