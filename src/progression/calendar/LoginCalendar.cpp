/*
 * Decides from the last record and the time whether the calendar moves on, and looks up what a day
 * pays. NextLogin only computes a record and leaves saving it to the caller, while ResetAds writes
 * straight to the preferences.
 */
#include "progression/calendar/LoginCalendar.h"

#include "app/PreferenceKeys.h"
#include "engine/Vocabulary.h"
#include "engine/core/EnumNames.h"
#include "engine/storage/Prefs.h"

namespace ZurazUdez {
namespace {

constexpr CurrencyType kGems = CurrencyType::Hard_Currency;
// Indexed by RewardDays, so the order is the calendar's. Rows without a currency take Reward's
// default.
constexpr std::array<Reward, kCalendarDays> rewardsTable{{
    {100},
    {200},
    {300},
    {400},
    {3, kGems},
    {500},
    {600},
    {700},
    {800},
    {4, kGems},
    {900},
    {1000},
    {1100},
    {5, kGems},
}};

constexpr std::string_view kPurchasesToday = "24HoursPurchases";
constexpr int kLastCycleDay = 3;

}  // namespace

Reward RewardOf(RewardDays day) {
    return rewardsTable.at(static_cast<size_t>(day));
}

std::optional<LastLoginData> NextLogin(const LastLoginData* last, DateTime now) {
    if (last) {
        const DateTime::Span elapsed = now - DateTime::ParseOrLongAgo(last->lastLoginDate);
        if (elapsed < kCalendarDay) return std::nullopt;
        // From 24 hours up to 48 the run goes on: day 5 becomes day 6 after 30 hours. After 50
        // hours, or from day 14, it starts again at day 1.
        if (elapsed < 2 * kCalendarDay && last->daysInARow >= 1 && last->daysInARow < kCalendarDays) {
            return LastLoginData{now.ToString(), last->firstDayOfWeek, last->daysInARow + 1};
        }
    }
    return LastLoginData{now.ToString(), std::string(EnumName(RewardDays::Day1)), 1};
}

void ResetAds() {
    for (const std::string_view allowance : PreferenceKeys::kDailyAds) Prefs().SetString(allowance, "false");
    const int day = Prefs().GetInt(PreferenceKeys::kTwoDays);
    // The counter runs 0, 1, 2, 3 over successive calls. The call that finds 3 clears all four
    // counters, and the one that finds 0 also clears the day's purchases.
    if (day >= kLastCycleDay) {
        for (const auto key :
             {kPurchasesToday, PreferenceKeys::kTwoDays, PreferenceKeys::kPurchases, PreferenceKeys::kAdsWatched}) {
            Prefs().SetInt(key, 0);
        }
    } else {
        Prefs().SetInt(PreferenceKeys::kTwoDays, day + 1);
        if (day == 0) Prefs().SetInt(kPurchasesToday, 0);
    }
}

}  // namespace ZurazUdez
