// The championship's times and the arcade's points, week by week. Ranks count from 1 and are never shared.
#pragma once

#include <vector>

#include "server/backend/Week.h"
#include "server/backend/store/Accounts.h"

namespace Server::Scores {

enum class WeekendDay { Saturday = 1 << 0, Sunday = 1 << 1 };

struct Leader {
    // Empty for a player who has not chosen one.
    std::string name;
    // Milliseconds or points.
    int64_t score;
};

// Only a player's first time of each day counts. Two days are summed, and rank ahead of one.
void AddChampionshipTime(Database& database, const Player& player, Week week, WeekendDay day, int milliseconds);
std::optional<int64_t> ChampionshipRank(Database& database, const Player& player, Week week);
std::vector<Leader> ChampionshipLeaders(Database& database, Week week);

void AddArcadePoints(Database& database, const Player& player, Week week, int points);
std::optional<int64_t> ArcadePoints(Database& database, const Player& player, Week week);
std::optional<int64_t> ArcadeRank(Database& database, const Player& player, Week week);
std::vector<Leader> ArcadeLeaders(Database& database, Week week);

}  // namespace Server::Scores
