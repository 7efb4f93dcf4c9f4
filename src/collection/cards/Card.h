// A stack of the cards of one character, kart or set of tires, as the save keeps it.
#pragma once

#include <string>

namespace ZurazUdez {

struct Card {
    // "card-108".
    std::string id;
    // "Character", "Kart" or "Tires".
    std::string cardType;
    // "Tulso Character".
    std::string name;
    int quantity = 0;
};

}  // namespace ZurazUdez
