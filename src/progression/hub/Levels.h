// The steps of levelling up that the hub shares with the arcade, whose races are settled outside the menu.
#pragma once

namespace ZurazUdez {

struct PlayerLevelData;

// By one, however much XP is left over. It does not save.
void RaiseLevel(PlayerLevelData& level);

// To the analytics, once a race's XP has been added.
void ReportExperience(const PlayerLevelData& level);

}  // namespace ZurazUdez
