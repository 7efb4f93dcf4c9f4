// The steps of levelling up, which a race's finish takes and the hub's and the arcade's popups then show.
#pragma once

#include <string_view>

namespace ZurazUdez {

struct PlayerLevelData;

// The XP that a race on this route earns: the size of its bonus score, or nothing on a quick race or a time trial,
// nor on a ticket with no route (the tutorial's practice race).
int RaceXP(std::string_view cupID, int bonusScore);

// What reaching a level paid, for its popup to show.
struct LevelReward {
    // From 0.
    int level = 0;
    int coins = 0;
};

// By one, however much XP is left over. It does not save.
void RaiseLevel(PlayerLevelData& level);

// Raises the level by one and pays in the same step what it brings: its coins, which the statistics count, and a free
// card pack. It does not save: the caller writes the level and its reward together.
LevelReward GrantNextLevel(PlayerLevelData& level);

// To the analytics, once a race's XP has been added.
void ReportExperience(const PlayerLevelData& level);

}  // namespace ZurazUdez
