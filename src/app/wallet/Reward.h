// An amount of one currency, as every reward path hands it to the reveal popup and to the wallet.
#pragma once

namespace ZurazUdez {

// Hard_Currency is gems. The championship ticket has no balance in the wallet.
enum class CurrencyType { Coins, Hard_Currency, TicketWSC };

struct Reward {
    int quantity = 0;
    CurrencyType currency = CurrencyType::Coins;

    bool operator==(const Reward&) const = default;
};

}  // namespace ZurazUdez
