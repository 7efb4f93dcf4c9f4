#include "app/wallet/MarkedReward.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/save/DataManager.h"
#include "app/wallet/EconomyManager.h"
#include "engine/storage/Prefs.h"

namespace ZurazUdez::MarkedReward {
namespace {

// Refers into the live save, so Pay changes the counter there. Any currency but Hard_Currency
// lands on the coins.
int& LifetimeCounter(CurrencyType currency) {
    PlayerStatistics& lifetime = *DataManager::LocalData().playerStatistics;
    return currency == CurrencyType::Hard_Currency ? lifetime.totalGems : lifetime.totalCoins;
}

}  // namespace

void Pay(std::string_view markKey, Reward reward, std::string_view reason) {
    int& counter = LifetimeCounter(reward.currency);
    counter =
        static_cast<int>(std::clamp<int64_t>(int64_t{counter} + reward.quantity, 0, std::numeric_limits<int>::max()));
    // With a counter of 500 and a reward of 20 the mark is 520. If the save is not written, the
    // counter loads as 500 again and IsPaid says no.
    Prefs().SetInt(markKey, counter);
    // Its save writes the preferences first.
    EconomyManager::AddCurrency(reward.currency, reward.quantity, reason);
}

bool IsPaid(std::string_view markKey, CurrencyType currency) {
    // Later rewards push the counter past the mark, hence >= and not ==.
    return Prefs().HasKey(markKey) && LifetimeCounter(currency) >= Prefs().GetInt(markKey);
}

}  // namespace ZurazUdez::MarkedReward
