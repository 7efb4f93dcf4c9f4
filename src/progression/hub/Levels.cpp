#include "progression/hub/Levels.h"

#include "app/analytics/AnalyticsManager.h"
#include "progression/hub/PlayerLevelData.h"

namespace ZurazUdez {

void RaiseLevel(PlayerLevelData& level) {
    level.lastTier = level.XPNextLevel();
    ++level.playerLevel;
}

void ReportExperience(const PlayerLevelData& level) {
    AnalyticsManager::ReportAnalyticsEvent_General(EAnalyticsEvent_General::MM_XP_Level_Button,
                                                   {{"xp", level.playerXP}, {"level", level.playerLevel + 1}});
}

}  // namespace ZurazUdez
