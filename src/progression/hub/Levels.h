// The steps of levelling up that the hub shares with the arcade, whose races are settled outside the menu.
#pragma once

#include <string_view>

namespace ZurazUdez {

struct PlayerLevelData;

// The XP that a race on this route earns: the size of its bonus score, or nothing on a quick race or a time trial,
// nor on a ticket with no route (the tutorial's practice race).
int RaceXP(std::string_view cupID, int bonusScore);

// Adds a race's XP to the save and writes it, at the moment the race is scored: a game quit before the menu has
// settled the race keeps it. The level is raised later, by whoever settles the race.
void BankRaceXP(std::string_view cupID, int bonusScore);

// By one, however much XP is left over. It does not save.
void RaiseLevel(PlayerLevelData& level);

// To the analytics, once a race's XP has been added.
void ReportExperience(const PlayerLevelData& level);

}  // namespace ZurazUdez
