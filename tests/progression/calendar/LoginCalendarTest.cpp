/*
 * Checks the rules for daily logins, for the reset of advert counters and for the text of the
 * countdown. Times are passed in or computed from a fixed date, so no test waits for a real day.
 * The counters live in Prefs and carry over from one reset to the next.
 */
#include "progression/calendar/LoginCalendar.h"

#include "app/timers/CountdownText.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

namespace ZurazUdez {
namespace {

using namespace std::chrono_literals;
using LoginCalendar = EngineTest;

TEST_F(LoginCalendar, AdvancesADayAfterTheLastAdvanceAndStartsOverAfterTwo) {
    // No advance comes back as an empty result, which value_or turns into a default record with
    // day 0.
    constexpr int kStays = 0;
    const DateTime then = DateTime::Parse("2027-01-06 10:00:00").value();
    // A day counts from 24 hours up to just under 48; at 48 the row is broken and starts at 1. Day
    // 14 is the last, so it and 99 also lead to 1. A clock set back changes nothing.
    const struct {
        int day;
        std::chrono::minutes elapsed;
        int next;
    } cases[] = {{3, 23h + 59min, kStays},
                 {3, -30h, kStays},
                 {3, 24h, 4},
                 {3, 47h + 59min, 4},
                 {3, 48h, 1},
                 {13, 30h, 14},
                 {14, 30h, 1},
                 {99, 30h, 1}};
    for (const auto& [day, elapsed, next] : cases) {
        const LastLoginData last{then.ToString(), "Day1", day};
        EXPECT_EQ(NextLogin(&last, then + elapsed).value_or(LastLoginData{}).daysInARow, next)
            << "day " << day << ", " << elapsed.count() << " minutes later";
    }
    const LastLoginData damaged{"no date", "Day1", 5};
    // An unreadable date starts the row over instead of blocking it.
    EXPECT_EQ(NextLogin(&damaged, then)->daysInARow, 1);
    EXPECT_EQ(NextLogin(nullptr, then)->lastLoginDate, then.ToString());
}

TEST_F(LoginCalendar, ANewDayOpensTheAdvertsAndEveryFourthClearsTheCounters) {
    // The cycle's day, the day's purchases and all purchases, after each reset.
    const std::array<int, 3> expected[] = {{1, 0, 7}, {2, 7, 7}, {3, 7, 7}, {0, 0, 0}};
    for (const auto& counters : expected) {
        Prefs().SetString("CardPackAds", "true");
        // Both counters are refilled with 7 before each reset, so a 0 can only come from that
        // reset. TwoDays is left alone and runs 1, 2, 3, 0; the day's purchases are cleared at 1
        // and 0, all purchases just at 0.
        for (const char* key : {"24HoursPurchases", "Purchases"}) Prefs().SetInt(key, 7);
        ResetAds();
        EXPECT_EQ(Prefs().GetString("CardPackAds"), "false");
        EXPECT_EQ(
            (std::array{Prefs().GetInt("TwoDays"), Prefs().GetInt("24HoursPurchases"), Prefs().GetInt("Purchases")}),
            counters);
    }
}

TEST_F(LoginCalendar, ItsCountdownStopsAtZero) {
    EXPECT_EQ(CountdownText(9h + 5min + 2s), "09:05:02");
    EXPECT_EQ(CountdownText(-1s), "00:00:00");
}

}  // namespace
}  // namespace ZurazUdez
