/*
 * Turns a day, the saved entry, a rank or a backend answer into what the championship shows, sells
 * and pays. The functions keep no state, and MarkWeekdayRaced is the one that changes what it is
 * given. Days are addressed through IndexOf, so the entry's requirements, the week's tracks and
 * the weekday list share one order. Reading is all or nothing: one bad day or row empties the
 * result.
 */
#include "progression/championship/ChampionshipRules.h"

#include "app/backend/BackendAnswer.h"
#include "modes/hud/RaceReadouts.h"

namespace ZurazUdez::Championship {
namespace {

constexpr int kFirstPrice = 100, kPriceStep = 50;
constexpr int kSecondsPerHour = 3600;

struct PrizeTier {
    int worstRank, coins;
};

constexpr int kTopRanks = 10, kCoinsAboveTheWinner = 560, kCoinsPerRank = 10, kLeastCoins = 100;
// Searched from the top, so worstRank must rise: rank 100 gets 450 coins and rank 101 gets 400.
constexpr PrizeTier kPrizeTiers[] = {{100, 450}, {1'000, 400}, {5'000, 300}, {10'000, 200}};

// As the backend spells them.
constexpr std::array kDayNames{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sundays"};

}  // namespace

EWSCPhase PhaseOf(DayOfWeek day) {
    return IndexOf(day) < kWeekdays ? EWSCPhase::Weekdays : EWSCPhase::Championship;
}

int IndexOf(DayOfWeek day) {
    // DayOfWeek counts from Sunday 0, so Sunday gives (0 + 6) % 7 = 6 and Monday (1 + 6) % 7 = 0.
    return (static_cast<int>(day) + 6) % 7;
}

std::array<Weekday, kWeekdays> Weekdays(const WSC_PlayerEntry& entry, DayOfWeek today) {
    std::array<Weekday, kWeekdays> days;
    int missed = 0;
    for (int i = 0; i < kWeekdays && i <= IndexOf(today); ++i) {
        if (entry.requirements[i].raced) {
            days[i].state = DayState::Done;
        } else if (i == IndexOf(today)) {
            days[i].state = missed == 0 ? DayState::Open : DayState::Blocked;
        } else {
            // On Thursday, with Monday and Wednesday missed and Tuesday raced, Monday costs 100,
            // Wednesday costs 150 and Thursday is blocked.
            days[i] = {DayState::Missed, kFirstPrice + kPriceStep * missed++};
        }
    }
    return days;
}

bool HasRacedEveryWeekday(const WSC_PlayerEntry& entry) {
    return std::all_of(entry.requirements.begin(), entry.requirements.begin() + kWeekdays,
                       std::mem_fn(&WSC_Requirements::raced));
}

void MarkWeekdayRaced(WSC_PlayerEntry& entry, int day) {
    if (day < 1 || day > kWeekdays) return;
    entry.requirements[day - 1].raced = true;
    if (HasRacedEveryWeekday(entry)) entry.ticket.acquired = true;
}

bool IsWeekendRaceOpen(const WSC_PlayerEntry& entry, DayOfWeek today) {
    if (entry.requirements[IndexOf(today)].raced) return false;
    return today == DayOfWeek::Saturday ? entry.ticket.acquired
                                        : entry.requirements[IndexOf(DayOfWeek::Saturday)].raced;
}

std::vector<Reward> PrizeFor(int rank) {
    if (rank <= kTopRanks) {
        // Rank 1 gets 550 coins and 10 of the hard currency; rank 10 gets 460 and 1.
        return {{kCoinsAboveTheWinner - kCoinsPerRank * rank, CurrencyType::Coins},
                {kTopRanks + 1 - rank, CurrencyType::Hard_Currency}};
    }
    for (const PrizeTier& tier : kPrizeTiers) {
        if (rank <= tier.worstRank) return {{tier.coins, CurrencyType::Coins}};
    }
    return {{kLeastCoins, CurrencyType::Coins}};
}

long Milliseconds(double seconds) {
    // Rounds, because a product that lands just below 83457 would lose a millisecond in a plain
    // cast.
    return std::lrint(seconds * 1000.0);
}

std::string TimeText(double seconds) {
    return RaceTimeText(static_cast<float>(std::fmod(seconds, kSecondsPerHour)));
}

std::string CountdownText(DateTime::Span left) {
    const std::chrono::hh_mm_ss parts(std::max(left, DateTime::Span::zero()));
    return fmt::format("{:02}h {:02}m", parts.hours().count() % 24, parts.minutes().count());
}

std::vector<WSC_WeekTracks> ReadWeekTracks(const Json& answer) {
    const Json& variations = JsonAt(answer, {"variations"});
    if (!variations.is_array() || variations.size() < kDayNames.size()) return {};
    std::vector<WSC_WeekTracks> week;
    for (size_t i = 0; i < kDayNames.size(); ++i) {
        const auto track = ScheduledTrack::Read(JsonAt(answer, {kDayNames[i]}), variations[i]);
        // Callers find a day by its index, so a list with a gap would give them another day's
        // track.
        if (!track) return {};
        // The way back from IndexOf: 0 becomes 1 for Monday, and 6 becomes 0 for Sunday.
        week.push_back({static_cast<DayOfWeek>((i + 1) % kDayNames.size()), *track});
    }
    return week;
}

std::vector<WSC_TopRank::Info> ReadLeaders(const Json& data) {
    if (!data.is_array()) return {};
    std::vector<WSC_TopRank::Info> leaders;
    for (const Json& row : data) {
        const Json& name = JsonAt(row, {"user_name"});
        const int milliseconds = JsonInt(JsonAt(row, {"total_time"})).value_or(0);
        if (!name.is_string() || milliseconds < 1000) return {};
        leaders.push_back({JsonText(name), MillisecondsText(milliseconds % (kSecondsPerHour * 1000))});
    }
    return leaders;
}

}  // namespace ZurazUdez::Championship
