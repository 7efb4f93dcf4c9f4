// A stack of the cards of one character, kart or set of tires, as the save keeps it.
#pragma once

#include <string>

#include "collection/cards/TeamPart.h"
#include "engine/storage/nrbf/NullableString.h"

namespace ZurazUdez {

struct Card {
    // "card-108".
    Engine::NullableString id;
    // "Character", "Kart" or "Tires".
    Engine::NullableString cardType;
    // "Tulso Character".
    Engine::NullableString name;
    int quantity = 0;
};

Card MakeCard(TeamPart part, int quantity);
// In the roster's order: all but the default tires.
std::vector<TeamPart> PartsWithCards(CardType kind);

}  // namespace ZurazUdez
