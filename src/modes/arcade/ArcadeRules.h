// The arcade's prizes and its countdown, and the readers of the backend's answers.
#pragma once

#include "app/wallet/Reward.h"
#include "engine/core/DateTime.h"
#include "modes/launch/ScheduledTrack.h"
#include "progression/championship/WSC_TopRank.h"

namespace ZurazUdez::Arcade {

Reward PrizeFor(int rank);

// Until the next Monday begins: "6d 14h 00 m".
std::string TimeLeftText(DateTime now);

// Both are empty unless the whole answer is sound.
std::vector<ScheduledTrack> ReadTracks(const Json& answer);
std::vector<WSC_TopRank::Info> ReadLeaders(const Json& data);
// A number in the first element of a score's "data".
std::optional<int> ReadScore(const Json& data, std::string_view member);

}  // namespace ZurazUdez::Arcade
