// Which weekend times the backend has taken. A weekend race is settled into the save at its finish, as the best run of
// its day, and the menu sends that time on. The mark that it was taken lives in the preferences and names the week and
// the time that was sent, so it is read against the save: a mark that was lost only sends the same time again, and a
// better time settled after it is due once more.
#pragma once

#include "progression/championship/WSC_PlayerEntry.h"

namespace ZurazUdez::WeekendPosts {

// The day's time is settled in the entry, and the backend has not taken it.
bool IsDue(const WSC_PlayerEntry& entry, Engine::DayOfWeek day);
void MarkTaken(std::string_view week, Engine::DayOfWeek day, long milliseconds);

}  // namespace ZurazUdez::WeekendPosts
