// The championship's calendar, prices, prizes and ways of writing a time, and the readers of the backend's answers.
#pragma once

#include <array>

#include "app/wallet/Reward.h"
#include "modes/launch/ScheduledTrack.h"
#include "progression/championship/WSC_PlayerEntry.h"
#include "progression/championship/WSC_TopRank.h"

namespace ZurazUdez {

enum class EWSCPhase { Weekdays, Championship };

struct WSC_WeekTracks {
    DayOfWeek day;
    ScheduledTrack track;
};

namespace Championship {

inline constexpr int kWeekdays = 5;
// In place of a time or a rank.
inline constexpr std::string_view kNoResult = "--------";

enum class DayState {
    Future,
    // Today, with every earlier weekday done.
    Open,
    // Today, until the missed days are bought.
    Blocked,
    Done,
    Missed,
};

struct Weekday {
    DayState state = DayState::Future;
    // Coins, of a missed day. At 0 it is not for sale.
    int price = 0;
};

EWSCPhase PhaseOf(DayOfWeek day);
// A day's place among an entry's requirements and the week's tracks: Monday is 0 and Sunday 6.
int IndexOf(DayOfWeek day);
// Monday to Friday, as they stand on a weekday.
std::array<Weekday, kWeekdays> Weekdays(const WSC_PlayerEntry& entry, DayOfWeek today);
bool HasRacedEveryWeekday(const WSC_PlayerEntry& entry);
// A weekday raced or bought, from Monday 1; the last of the five gives the ticket. Any other day changes nothing.
void MarkWeekdayRaced(WSC_PlayerEntry& entry, int day);
// Saturday's race takes the ticket, and Sunday's a time from Saturday.
bool IsWeekendRaceOpen(const WSC_PlayerEntry& entry, DayOfWeek today);

std::vector<Reward> PrizeFor(int rank);

// A weekend race's time as the backend takes it. The save keeps it in seconds, as these milliseconds make them.
long Milliseconds(double seconds);
// Minutes, seconds and milliseconds, without the hours.
std::string TimeText(double seconds);
// "05h 07m"; never below zero.
std::string CountdownText(DateTime::Span left);

// Monday first. Both are empty unless the whole answer is sound.
std::vector<WSC_WeekTracks> ReadWeekTracks(const Json& answer);
std::vector<WSC_TopRank::Info> ReadLeaders(const Json& data);

}  // namespace Championship
}  // namespace ZurazUdez
