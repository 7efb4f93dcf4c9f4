// The wallet: the one place where the player's coins and gems change. Every change is saved at once and announced,
// but for a payment that is written together with the rest of what earned it.
#pragma once

#include <string_view>

#include "app/wallet/Reward.h"

namespace ZurazUdez {

class EconomyManager {
public:
    static constexpr int kMaxBalance = 999'999;

    // A negative amount lowers the balance, never below 0.
    static void AddCurrency(CurrencyType currency, int amount, std::string_view reason);
    // Raises PurchaseSuccessful or PurchaseFailed before it returns. A refusal shows the error that leads to the shop.
    static bool RemoveCurrency(CurrencyType currency, int amount, std::string_view reason);
    // Only changes the balance in the save, within its bounds: the caller saves it with the rest of the payment, and
    // then raises UpdateCurrencyDisplays.
    static void Credit(CurrencyType currency, int64_t amount);
};

}  // namespace ZurazUdez
