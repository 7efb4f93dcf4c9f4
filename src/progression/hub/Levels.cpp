#include "progression/hub/Levels.h"

#include <cstdlib>

#include "app/analytics/AnalyticsManager.h"
#include "app/backend/ServerManager.h"
#include "app/save/DataManager.h"
#include "progression/hub/LevelManager.h"
#include "progression/hub/PlayerLevelData.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez {

int RaceXP(std::string_view cupID, int bonusScore) {
    if (cupID.empty() || cupID.find(kCustomRaceCupID) != std::string_view::npos) return 0;
    return std::abs(bonusScore);
}

void BankRaceXP(std::string_view cupID, int bonusScore) {
    const int gained = RaceXP(cupID, bonusScore);
    if (gained == 0) return;
    // While the menu is open the hub holds the level record.
    if (const Ref<LevelManager> hub = LevelManager::Instance()) {
        hub->PlayerData()->playerXP += gained;
        hub->SetPlayerLevelData();
        return;
    }
    DataManager::LocalData().levelData->playerXP += gained;
    ServerManager::SaveGame();
}

void RaiseLevel(PlayerLevelData& level) {
    level.lastTier = level.XPNextLevel();
    ++level.playerLevel;
}

void ReportExperience(const PlayerLevelData& level) {
    AnalyticsManager::ReportAnalyticsEvent_General(EAnalyticsEvent_General::MM_XP_Level_Button,
                                                   {{"xp", level.playerXP}, {"level", level.playerLevel + 1}});
}

}  // namespace ZurazUdez
