/*
 * Checks the pure scoring functions on hand-made numbers, with no race running. Stunt counts
 * become a bonus score, a finished RaceStats becomes zero to three gold barrels by the rules of
 * its mode, and lap times or mere progress become a race time.
 */
#include "race/flow/Scoring.h"

#include "race/flow/RaceStats.h"

namespace ZurazUdez {
namespace {

using enum ERaceMode;

TEST(Scoring, WeighsEachKindOfStunt) {
    RaceStats stats;
    stats.drifts = 1;
    stats.enemyHits = 10;
    stats.shortJumps = 100;
    stats.longJumps = 1000;
    stats.hits = 7;
    // The counts are powers of ten, so each digit shows a weight: 5 per long jump, 3 per short
    // jump, 3 per enemy hit, 1 per drift. Hits taken add nothing.
    EXPECT_EQ(BonusScoreOf(stats), 5331);
}

TEST(Scoring, GivesGoldBarrelsByMode) {
    struct Case {
        ERaceMode mode;
        // The defaults are a win with just enough bonus for three barrels, so a row names only
        // what matters to it.
        int place = 1, bonus = 5;
        float timer = 0;
        // Of twelve flags or special coins.
        int collected = 0;
        bool failed = false;
        int barrels;
    };
    const Case cases[] = {
        {.mode = WinTheRace, .barrels = 3},
        {.mode = WinTheRace, .bonus = 4, .barrels = 2},
        {.mode = WinTheRace, .place = 2, .bonus = 99, .barrels = 2},
        {.mode = Mirror, .place = 3, .barrels = 1},
        {.mode = Mirror, .place = 4, .barrels = 0},
        {.mode = TimeAttack, .timer = 31, .barrels = 3},
        {.mode = TimeAttack, .timer = 30, .barrels = 2},
        {.mode = TimeAttack, .timer = 15, .barrels = 1},
        {.mode = TimeAttack, .failed = true, .barrels = 0},
        {.mode = PassTheFlags, .collected = 12, .barrels = 3},
        {.mode = PassTheFlags, .collected = 11, .barrels = 2},
        {.mode = PassTheFlags, .place = 6, .collected = 8, .barrels = 1},
        {.mode = PassTheFlags, .place = 6, .collected = 7, .barrels = 0},
        {.mode = CollectCoins, .timer = 49, .collected = 12, .barrels = 3},
        {.mode = CollectCoins, .timer = 50, .collected = 12, .barrels = 2},
        {.mode = CollectCoins, .timer = 59, .collected = 8, .barrels = 2},
        {.mode = CollectCoins, .timer = 60, .collected = 8, .barrels = 1},
        {.mode = TimeTrial, .barrels = 0},
    };
    for (const Case& each : cases) {
        RaceStats stats;
        stats.raceMode = each.mode;
        stats.place = each.place;
        stats.bonusScore = each.bonus;
        stats.timer = each.timer;
        stats.flagsCount = stats.specialCoins = each.collected;
        stats.maxFlags = stats.maxSpecialCoins = 12;
        // The pair holds the time limits for CollectCoins, and reaching a limit already misses it:
        // 49 gives three barrels, 50 gives two, 60 gives one.
        EXPECT_EQ(GoldBarrelsOf(stats, each.failed, {50, 60}), each.barrels) << "case " << &each - cases;
    }
}

TEST(Scoring, TimesAKartByItsLapsOrElseByItsPace) {
    // Only the first three laps count: 40 + 41 + 42 = 123.
    EXPECT_FLOAT_EQ(RaceTimeOf(std::array{40.f, 41.f, 42.f, 43.f}, 3, 170, 4.1f), 123);
    // With a lap missing, the pace decides: 125 / 2.5 laps = 50 a lap, times 3 = 150.
    EXPECT_FLOAT_EQ(RaceTimeOf(std::array{50.f, 50.f}, 3, 125, 2.5f), 150);

    // No progress at all must not end in a division by zero.
    const float onTheGrid = RaceTimeOf({}, 3, 125, 0);
    EXPECT_TRUE(std::isfinite(onTheGrid));
    EXPECT_GT(onTheGrid, 150);
}

}  // namespace
}  // namespace ZurazUdez
