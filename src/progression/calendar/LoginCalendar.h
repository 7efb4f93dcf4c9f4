// The rules of the fourteen-day login calendar: what each day pays, when it moves on, and what a new day resets.
#pragma once

#include <optional>

#include "app/wallet/Reward.h"
#include "engine/core/DateTime.h"
#include "progression/calendar/LastLoginData.h"

namespace ZurazUdez {

enum class RewardDays { Day1, Day2, Day3, Day4, Day5, Day6, Day7, Day8, Day9, Day10, Day11, Day12, Day13, Day14 };

inline constexpr int kCalendarDays = 14;
// From one advance to the next: the calendar knows nothing of midnight.
inline constexpr std::chrono::hours kCalendarDay{24};

Reward RewardOf(RewardDays day);
// The record after a login at `now`; nothing while the last one's day is not over. `last` is null for a new player.
std::optional<LastLoginData> NextLogin(const LastLoginData* last, Engine::DateTime now);
// Opens each daily advert again, and turns the few-day cycle of the purchase counters.
void ResetAds();

}  // namespace ZurazUdez
