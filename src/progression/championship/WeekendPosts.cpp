/*
 * Keeps one preference per day and compares it, as whole text, with the mark that the save would
 * give now. IsDue and MarkTaken must therefore build key and mark through the same two helpers.
 */
#include "progression/championship/WeekendPosts.h"

#include "engine/storage/Prefs.h"
#include "progression/championship/ChampionshipRules.h"

namespace ZurazUdez::WeekendPosts {
namespace {

std::string KeyOf(DayOfWeek day) {
    return fmt::format("WSC_Posted_{}", EnumName(day));
}

// Week "W7" and 83450 milliseconds give "W7 83450"; a new week or a new time changes the text.
std::string MarkOf(std::string_view week, long milliseconds) {
    return fmt::format("{} {}", week, milliseconds);
}

}  // namespace

bool IsDue(const WSC_PlayerEntry& entry, DayOfWeek day) {
    const WSC_Requirements& requirement = entry.requirements.at(Championship::IndexOf(day));
    if (!requirement.raced || Championship::PhaseOf(day) != EWSCPhase::Championship) return false;
    return Prefs().GetString(KeyOf(day)) !=
           MarkOf(entry.ticket.tournamentID, Championship::Milliseconds(requirement.time));
}

void MarkTaken(std::string_view week, DayOfWeek day, long milliseconds) {
    Prefs().SetString(KeyOf(day), MarkOf(week, milliseconds));
    Prefs().Save();
}

}  // namespace ZurazUdez::WeekendPosts
