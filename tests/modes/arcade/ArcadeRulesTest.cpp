/*
 * Checks the countdown text of the arcade series and the gem prize for a rank counted from zero,
 * against tables of known answers.
 */
#include "modes/arcade/ArcadeRules.h"

#include <gtest/gtest.h>

namespace ZurazUdez::Arcade {
namespace {

TEST(ArcadeRules, TheSeriesEndsWhenMondayBegins) {
    // From Saturday 22:52:30 to the midnight that begins Monday is 1 day, 1 hour, 7 minutes and 30
    // seconds; the seconds are dropped.
    for (const auto& [now, left] : {std::pair{"2027-01-10T10:00:00Z", "0d 14h 00 m"},
                                    {"2027-01-11T10:00:00Z", "6d 14h 00 m"},
                                    {"2027-01-11T00:00:00Z", "7d 00h 00 m"},
                                    {"2027-01-16T22:52:30Z", "1d 01h 07 m"}}) {
        EXPECT_EQ(TimeLeftText(DateTime::Parse(now).value()), left);
    }
}

TEST(ArcadeRules, OnlyThePodiumWinsMoreThanAGem) {
    for (const auto& [rank, gems] : {std::pair{0, 1}, {1, 25}, {2, 20}, {3, 20}, {4, 1}}) {
        EXPECT_EQ(PrizeFor(rank).quantity, gems) << rank;
    }
}

}  // namespace
}  // namespace ZurazUdez::Arcade
