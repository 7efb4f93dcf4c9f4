// The wallet: the one place where the player's coins and gems change. Every change is saved at once and announced.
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
};

}  // namespace ZurazUdez
