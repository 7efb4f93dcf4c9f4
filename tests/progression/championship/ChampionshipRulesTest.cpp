/*
 * Pins the rules of a week of championship racing: which days are open, what a missed day costs,
 * when the ticket is earned, what a rank pays, and how times and downloaded answers are read. The
 * cases are tables, and a player's week is written in them as a short string that EntryWith turns
 * into an entry. Marking a day changes that entry in place, while the other rules only answer from
 * what they are given. Day numbers start at 1 for Monday, but the entry's requirements start at
 * index 0.
 */
#include "progression/championship/ChampionshipRules.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace ZurazUdez::Championship {
namespace {

using enum DayOfWeek;

class ChampionshipRules : public EngineTest {
protected:
    // One letter a day from Monday on; an x is raced.
    static WSC_PlayerEntry EntryWith(std::string_view raced, bool hasTicket = false) {
        WSC_PlayerEntry entry{.ticket = {"week", hasTicket}};
        // A string shorter than the week leaves the remaining days as not raced. It must not be
        // longer than the list of requirements, since the index is not checked.
        for (size_t i = 0; i < raced.size(); ++i) entry.requirements[i].raced = raced[i] == 'x';
        return entry;
    }
};

TEST_F(ChampionshipRules, TodayOpensOnceEveryEarlierDayIsDoneAndEachMissedOneCostsMore) {
    // The price goes by how many days were missed before, not by which day it is: with "-x-x" on
    // Friday, Monday costs 100 and Wednesday 150, although Tuesday between them was raced. Today
    // is Blocked while an earlier day is missing and Open once all of them are done.
    for (const auto& [raced, today, expected] : {
             std::tuple{"", Monday, "Open Future Future Future Future "},
             {"x", Monday, "Done Future Future Future Future "},
             {"", Wednesday, "100 150 Blocked Future Future "},
             {"-x-x", Friday, "100 Done 150 Done Blocked "},
             {"xxxx", Friday, "Done Done Done Done Open "},
         }) {
        std::string shown;
        for (const Weekday& day : Weekdays(EntryWith(raced), today)) {
            // A missed day is shown by its price and the others by their state, so one string
            // checks both.
            shown += day.state == DayState::Missed ? std::to_string(day.price) : std::string(EnumName(day.state));
            shown += ' ';
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(ChampionshipRules, TheFifthWeekdayMarkedGivesTheTicketAndNoOtherDayIsMarked) {
    // Day 4 fills the gap at index 3 of "xxx-x", which makes five weekdays and gives the ticket.
    // Days 0 and 6 lie outside Monday to Friday, so they must neither mark anything nor turn four
    // raced days into a ticket.
    for (const auto& [raced, day, expected, hasTicket] : {
             std::tuple{"", 1, "x------", false},
             {"xxx-x", 4, "xxxxx--", true},
             {"xxxx", 0, "xxxx---", false},
             {"xxxx", 6, "xxxx---", false},
         }) {
        WSC_PlayerEntry entry = EntryWith(raced);
        MarkWeekdayRaced(entry, day);
        std::string marked;
        for (const WSC_Requirements& requirement : entry.requirements) marked += requirement.raced ? 'x' : '-';
        EXPECT_EQ(marked, expected) << "day " << day;
        EXPECT_EQ(entry.ticket.acquired, hasTicket) << "day " << day;
    }
}

TEST_F(ChampionshipRules, SaturdayTakesTheTicketAndSundayTakesSaturday) {
    // A raced day closes again: six marks shut Saturday and seven shut Sunday. On Sunday the
    // ticket alone is not enough, as the row with five marks shows.
    for (const auto& [raced, hasTicket, today, isOpen] : {
             std::tuple{"xxxx", false, Saturday, false},
             {"xxxxx", true, Saturday, true},
             {"xxxxxx", true, Saturday, false},
             {"xxxxx", true, Sunday, false},
             {"xxxxxx", true, Sunday, true},
             {"xxxxxxx", true, Sunday, false},
         }) {
        EXPECT_EQ(IsWeekendRaceOpen(EntryWith(raced, hasTicket), today), isOpen) << raced << EnumName(today);
    }
}

TEST_F(ChampionshipRules, ThePrizeFallsWithTheRank) {
    // The ranks stand on both sides of the steps, such as 10 and 11 or 100 and 101, so a limit
    // that is off by one fails. Ranks 1 and 10 both fit 11 minus the rank in gems and ten times as
    // many coins on top of 450.
    for (const auto& [rank, coins, gems] : {std::tuple{1, 550, 10},
                                            {10, 460, 1},
                                            {11, 450, 0},
                                            {100, 450, 0},
                                            {101, 400, 0},
                                            {1'001, 300, 0},
                                            {10'000, 200, 0},
                                            {10'001, 100, 0}}) {
        std::map<CurrencyType, int> paid;
        // Rewards of the same currency are added up, so the prize may come in several parts. A
        // currency that is not paid at all reads as 0 from the map below.
        for (const Reward& reward : PrizeFor(rank)) paid[reward.currency] += reward.quantity;
        EXPECT_EQ(paid[CurrencyType::Coins], coins) << rank;
        EXPECT_EQ(paid[CurrencyType::Hard_Currency], gems) << rank;
    }
}

TEST_F(ChampionshipRules, TimesDropTheirHours) {
    // The sum is 183.557 seconds, or 3 minutes and 3.557 seconds. Such sums are inexact in binary,
    // and the text must not lose a millisecond to that.
    EXPECT_EQ(TimeText(83.457 + 100.1), "03:03:557");
    // This is 1 hour, 2 minutes and 3.457 seconds, and the hour is left out.
    EXPECT_EQ(TimeText(3723.457), "02:03:457");
    // A moment that has already passed counts as no time left, not as a negative one.
    EXPECT_EQ(CountdownText(-std::chrono::minutes(3)), "00h 00m");
    // A leader's time arrives as text in milliseconds: 3723001 is an hour, 2 minutes and 3.001
    // seconds.
    EXPECT_EQ(ReadLeaders(ParseJson(R"([{"user_name": "ana", "total_time": "3723001"}])")).at(0).score, "02:03:001");
}

TEST_F(ChampionshipRules, OneFaultSpoilsAWholeAnswer) {
    // The key of the last day is "Sundays", unlike the other six, and the variations count from 1,
    // so the 4 at the end is Variation4.
    const Json week = ParseJson(R"({"Monday": "Rio", "Tuesday": "Rio", "Wednesday": "Rio", "Thursday": "Rio",
        "Friday": "Rio", "Saturday": "Rio", "Sundays": "Feria", "variations": [1, 1, 1, 1, 1, 1, 4]})");
    const WSC_WeekTracks last = ReadWeekTracks(week).at(6);
    EXPECT_EQ(last.day, Sunday);
    EXPECT_EQ(last.track.track, ETracks::Feria);
    EXPECT_EQ(last.track.variation, ETrackVariation::Variation4);

    for (const char* fault : {R"({"Sundays": null})", R"({"Friday": "Moon"})", R"({"variations": [1, 1]})",
                              R"({"variations": [1, 1, 1, 0, 1, 1, 1]})", R"({"variations": [5, 1, 1, 1, 1, 1, 1]})"}) {
        // Each fault goes into a fresh copy, so that it alone can empty the result. A merge patch
        // removes a key whose new value is null and replaces an array as a whole.
        Json spoilt = week;
        spoilt.merge_patch(ParseJson(fault));
        EXPECT_TRUE(ReadWeekTracks(spoilt).empty()) << fault;
    }
    // A time of "999" is refused although "3723001" in the same form is read. The others lack a
    // name or are no list at all.
    for (const char* data : {R"([{"user_name": "ana", "total_time": "999"}])", R"([{"total_time": 83457}])", "7"}) {
        EXPECT_TRUE(ReadLeaders(ParseJson(data)).empty()) << data;
    }
}

}  // namespace
}  // namespace ZurazUdez::Championship
