/*
 * Computes the bonus score, the gold barrels and the race time from plain values, and changes
 * nothing. GoldBarrelsOf picks the rule for the mode and reads stats.bonusScore, so the caller
 * must have stored the result of BonusScoreOf first.
 */
#include "race/flow/Scoring.h"

#include <numeric>

#include "race/flow/RaceStats.h"

namespace ZurazUdez {

namespace {

constexpr int kEnemyHitPoints = 3, kShortJumpPoints = 3, kLongJumpPoints = 5;
// The bonus score with which a winner earns the third barrel.
constexpr int kStylishWin = 5;
// Seconds left on the clock of a time attack.
constexpr float kAmpleTime = 30, kFairTime = 15;
// In laps. It bounds the estimate for a kart that has hardly left the grid.
constexpr float kLeastProgress = 0.1f;

int PlaceBarrels(int place, int bonusScore) {
    if (place == 1 && bonusScore >= kStylishWin) return kMaxGoldBarrels;
    if (place < kPodiumPlaces) return 2;
    return place == kPodiumPlaces ? 1 : 0;
}

// Whole barrels, rounded down: 7 of 10 gives 21 / 10 = 2, and the full total gives 3. A race with
// nothing to collect gives 0 instead of dividing by zero.
int ShareBarrels(int collected, int total) {
    return total > 0 ? collected * kMaxGoldBarrels / total : 0;
}

int TimeBarrels(bool excellent, bool good) {
    if (excellent) return kMaxGoldBarrels;
    return good ? 2 : 1;
}

}  // namespace

int BonusScoreOf(const RaceStats& stats) {
    return stats.drifts + kEnemyHitPoints * stats.enemyHits + kShortJumpPoints * stats.shortJumps +
           kLongJumpPoints * stats.longJumps;
}

// The two mixed modes take the mean of two ratings, rounded down, so 3 and 2 give 2. In a time
// attack a higher timer is better, while in CollectCoins a lower one is. A time trial earns no
// barrels.
int GoldBarrelsOf(const RaceStats& stats, bool failedRace, std::array<float, 2> parTimes) {
    switch (stats.raceMode) {
        case ERaceMode::WinTheRace:
        case ERaceMode::Mirror: return PlaceBarrels(stats.place, stats.bonusScore);
        case ERaceMode::TimeAttack:
            return failedRace ? 0 : TimeBarrels(stats.timer > kAmpleTime, stats.timer > kFairTime);
        case ERaceMode::PassTheFlags:
            return (ShareBarrels(stats.flagsCount, stats.maxFlags) + PlaceBarrels(stats.place, stats.bonusScore)) / 2;
        case ERaceMode::CollectCoins:
            return (ShareBarrels(stats.specialCoins, stats.maxSpecialCoins) +
                    TimeBarrels(stats.timer < parTimes[0], stats.timer < parTimes[1])) /
                   2;
        case ERaceMode::TimeTrial: break;
    }
    return 0;
}

// Finished laps are summed, leaving out any beyond raceLaps. Otherwise the elapsed time is scaled
// up: 90 seconds for 2 of 3 laps gives 90 * 1.5 = 135. The factor is at least 1, so the estimate
// is not below the time already driven, and at most raceLaps / 0.1.
float RaceTimeOf(std::span<const float> lapTimes, int raceLaps, float elapsed, float progress) {
    if (std::ssize(lapTimes) >= raceLaps) return std::accumulate(lapTimes.begin(), lapTimes.begin() + raceLaps, 0.f);
    return elapsed * std::max(1.f, raceLaps / std::max(kLeastProgress, progress));
}

}  // namespace ZurazUdez
