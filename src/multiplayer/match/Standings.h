// Who is out of a match, and how it ranks. Every client hears of deaths and departures in the same order, and so works
// out the same. Times are seconds on the shared clock.
#pragma once

#include "protocol/Messages.h"
#include "race/flow/RankResults.h"

namespace ZurazUdez::MultiPlayer {

// Nothing while they are still in.
std::optional<double> DeathTimeOf(const Protocol::Player& player);

// At most one is left. A player who has been alone from the start plays on until they explode.
bool IsDecided(std::span<const Protocol::Player> players, bool anyoneHasLeft);

// The survivor first, then by later death, with the seconds survived. The survivor's count up to the last death, or to
// the last departure if that came later.
std::vector<RankResults> Standings(std::span<const Protocol::Player> players, double startTime, double lastDeparture);

}  // namespace ZurazUdez::MultiPlayer
