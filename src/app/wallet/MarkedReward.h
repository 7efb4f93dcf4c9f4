// A reward whose mark that it was taken lives in the preferences, while what it pays lives in the save. The mark holds
// the number that the lifetime counter of the reward's currency reaches once it is paid, and counts only when the save
// holds that much. The preferences are written before the save, so a crash or a failed write in between leaves the
// reward to be taken again: it is never paid twice, and never lost.
#pragma once

#include <string_view>

#include "app/wallet/Reward.h"

namespace ZurazUdez::MarkedReward {

// Marks the reward as taken under the key, adds it to the wallet and to the lifetime counter, and saves them in one
// write. Coins and gems only.
void Pay(std::string_view markKey, Reward reward, std::string_view reason);

// Whether the key holds a mark, and the save the payment that it stands for.
bool IsPaid(std::string_view markKey, CurrencyType currency);

}  // namespace ZurazUdez::MarkedReward
