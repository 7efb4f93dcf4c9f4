// A stack of the cards of one character, kart or set of tires, as the save keeps it.
#pragma once

#include <string>

#include "collection/cards/TeamPart.h"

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

Card MakeCard(TeamPart part, int quantity);
// In the roster's order: all but the default tires.
std::vector<TeamPart> PartsWithCards(CardType kind);

}  // namespace ZurazUdez
