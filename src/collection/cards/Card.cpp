/*
 * Turns a roster item into a card stack, and lists the items of a kind that have cards.
 */
#include "collection/cards/Card.h"

namespace ZurazUdez {

Card MakeCard(TeamPart part, int quantity) {
    return {part.CardId(), std::string(Engine::EnumName(part.Kind())), part.Name(), quantity};
}

std::vector<TeamPart> PartsWithCards(CardType kind) {
    std::vector<TeamPart> parts = TeamPart::All(kind);
    std::erase(parts, MiniTires::Default);
    return parts;
}

}  // namespace ZurazUdez
