/*
 * Turns a race's score into XP, and raises the level one step at a time with its pay. The level,
 * wallet, statistics and pack timers change one after another in memory, so a save made between
 * two of these steps would hold half a reward.
 */
#include "progression/hub/Levels.h"

#include <cstdlib>

#include "app/analytics/AnalyticsManager.h"
#include "app/save/DataManager.h"
#include "app/wallet/EconomyManager.h"
#include "engine/math/Random.h"
#include "progression/hub/LevelManager.h"
#include "progression/hub/PlayerLevelData.h"
#include "progression/packs/TimeRecords.h"
#include "race/flow/TrackData.h"
#include "race/flow/TutorialSteps.h"

namespace ZurazUdez {
namespace {

constexpr int kFirstLevelCoins = 100;
constexpr int kLeastLevelCoins = 50, kMostLevelCoins = 99;

}  // namespace

int RaceXP(std::string_view cupID, int bonusScore) {
    // The ID needs just to contain the custom race's ID, not to equal it.
    if (cupID.empty() || cupID.find(kCustomRaceCupID) != std::string_view::npos) return 0;
    return std::abs(bonusScore);
}

void RaiseLevel(PlayerLevelData& level) {
    // Must come before the increment, since XPNextLevel reads both fields. Starting at level 0,
    // successive raises set lastTier to 100, 200 and 400.
    level.lastTier = level.XPNextLevel();
    ++level.playerLevel;
}

LevelReward GrantNextLevel(PlayerLevelData& level) {
    RaiseLevel(level);
    SaveGame& save = DataManager::LocalData();
    // The menu's tutorial calls for its level-up whether or not the first race has earned one.
    if (save.FTUE_Progress == kFirstRaceDone) level.playerLevel = 1;
    // The upper bound of Int is exclusive, hence the plus one: later levels pay 50 to 99 coins,
    // and level 1 a fixed 100.
    const int coins = level.playerLevel == 1 ? kFirstLevelCoins : Random().Int(kLeastLevelCoins, kMostLevelCoins + 1);
    EconomyManager::Credit(CurrencyType::Coins, coins);
    RaceStats::Statistics counted{};
    counted[static_cast<size_t>(StatisticSlot::TotalCoins)] = coins;
    LevelManager::AddToStatistics(counted);
    save.cardPackTimers->AddPack(DateTime::UtcNow());
    return {level.playerLevel, coins};
}

void ReportExperience(const PlayerLevelData& level) {
    AnalyticsManager::ReportAnalyticsEvent_General(EAnalyticsEvent_General::MM_XP_Level_Button,
                                                   {{"xp", level.playerXP}, {"level", level.playerLevel + 1}});
}

}  // namespace ZurazUdez
