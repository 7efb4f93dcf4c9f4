/*
 * Binds the five required parts of a racer's row, and colours its texts so that the place can
 * stand out from the name and time, which share one colour.
 */
#include "modes/results/RankInfo.h"

namespace ZurazUdez {

const Registered<RankInfo> registered;

void RankInfo::Describe(Schema<RankInfo>& schema) {
    schema.Required("place", &RankInfo::place)
        .Required("time", &RankInfo::time)
        .Required("playerName", &RankInfo::playerName)
        .Required("container", &RankInfo::container)
        .Required("characterIcon", &RankInfo::characterIcon);
}

void RankInfo::SetTextColors(Color placeColor, Color otherColor) {
    place->SetColor(placeColor);
    playerName->SetColor(otherColor);
    time->SetColor(otherColor);
}

}  // namespace ZurazUdez
