// The rules that turn a finished race into a score, gold barrels and times. They need no scene.
#pragma once

#include <array>
#include <span>

namespace ZurazUdez {

class RaceStats;

inline constexpr int kMaxGoldBarrels = 3;
// The first places, which earn barrels, cheer, and score in the arcade.
inline constexpr int kPodiumPlaces = 3;

int BonusScoreOf(const RaceStats& stats);
// From the place, the bonus score, the timer and the counts, as the record's mode weighs them.
int GoldBarrelsOf(const RaceStats& stats, bool failedRace, std::array<float, 2> parTimes);

// The seconds that a kart needed for all laps or, if it had not completed them, would have needed at its pace.
// `progress` is in laps.
float RaceTimeOf(std::span<const float> lapTimes, int raceLaps, float elapsed, float progress);

}  // namespace ZurazUdez
