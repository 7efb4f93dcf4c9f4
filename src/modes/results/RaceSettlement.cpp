#include "modes/results/RaceSettlement.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/backend/ServerManager.h"
#include "app/save/DataManager.h"
#include "app/wallet/EconomyManager.h"
#include "framework/events/EventManager.h"
#include "modes/arcade/ArcadeMode_Manager.h"
#include "modes/cups/CupData.h"
#include "progression/championship/ChampionshipRules.h"
#include "progression/hub/LevelManager.h"
#include "progression/hub/Levels.h"
#include "race/flow/RaceStats.h"
#include "race/flow/Scoring.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez {
namespace {

// While the menu is open the hub holds the level record, and the save gets it back below.
std::shared_ptr<PlayerLevelData> LevelRecord() {
    if (const Ref<LevelManager> hub = LevelManager::Instance()) return hub->PlayerData();
    return DataManager::LocalData().levelData;
}

void SettleCupTrack(PlayerLevelData& level, const TrackData& ticket, const RaceStats& race, SettledRace& settled) {
    CupsPlayed* cup = level.FindCup(ticket.cupID);
    if (!cup) cup = &level.cupsProgress.emplace_back(CupsPlayed{ticket.cupID});
    TracksStatus& track = cup->tracks.at(ticket.trackIndex);
    const bool wasPlayed = track.played;
    // The best of every run is kept, so a worse retry takes nothing away.
    track.Record(race.goldBarrels, race.bonusScore);
    settled.isLastCupRaceFirstPlayed =
        ticket.trackIndex == static_cast<int>(CupsPlayed::kTrackCount) - 1 && track.played && !wasPlayed;

    using enum EAnalyticsEvent_General;
    AnalyticsManager::ReportAnalyticsEvent_General(
        MM_Levels_Score, {{"cup", ticket.cupID}, {"track", ticket.trackIndex}, {"score", race.bonusScore}});
    AnalyticsManager::ReportAnalyticsEvent_General(
        MM_Levels_GoldBarrels,
        {{"Level", fmt::format("{}-{}", ticket.cupID, ticket.trackIndex + 1)}, {"goldBarrels", race.goldBarrels}});
}

// The ticket's index is the day of the week on which the race began. However often the day's race is retried, its
// best run is the one that counts; the menu sends it to the backend.
void SettleWeekend(int day, float seconds) {
    const auto weekday = static_cast<DayOfWeek>(day);
    if (weekday != DayOfWeek::Saturday && weekday != DayOfWeek::Sunday) return;
    AnalyticsManager::ReportAnalyticsEvent_Events(EAnalyticsEvent_Events::E_Weekend_ScoreAverage,
                                                  {{"race_time", Championship::TimeText(seconds)}});
    WSC_Requirements& requirement =
        DataManager::LocalData().wSC_PlayerEntry->requirements.at(Championship::IndexOf(weekday));
    const double time = Championship::Milliseconds(seconds) / 1000.0;
    if (requirement.raced && requirement.time <= time) return;
    requirement.raced = true;
    requirement.time = time;
}

void SettleRoute(TrackData& ticket, const RaceStats& race, SettledRace& settled) {
    const std::shared_ptr<PlayerLevelData> level = LevelRecord();
    // The results screen's bar starts from this run's start, not from the first run of a retried race.
    ticket.SetPlayerLevel(level->playerLevel, level->playerXP, level->XPNextLevel(), level->lastTier);

    settled.xp = RaceXP(ticket.cupID, race.bonusScore);
    level->playerXP += settled.xp;
    // One level at most, however much XP the race brought.
    if (level->playerXP >= level->XPNextLevel()) {
        const LevelReward reached = GrantNextLevel(*level);
        settled.levelUp = SettledRace::Level{reached.level, reached.coins};
    }
    LevelManager::AddToStatistics(race.globalStatistics);

    if (ParseEnum<ECups>(ticket.cupID)) SettleCupTrack(*level, ticket, race, settled);
    // The ticket's index is the day of the week on which the race began, from Monday 1.
    if (ticket.cupID == kWeekdayCupID) {
        Championship::MarkWeekdayRaced(*DataManager::LocalData().wSC_PlayerEntry, ticket.trackIndex);
    }
    if (ticket.cupID == kWeekendCupID) SettleWeekend(ticket.trackIndex, race.time);
    if (ticket.cupID == kArcadeCupID && race.place <= kPodiumPlaces &&
        ArcadeMode_Manager::Score(race.bonusScore, ticket.trackIndex)) {
        settled.arcadePoints = race.bonusScore;
    }
    DataManager::LocalData().levelData = level;
    ReportExperience(*level);
}

}  // namespace

void SettleFinishedRace(RaceStats& race, TrackData* ticket, bool paysCoins) {
    if (std::exchange(race.settled.isSettled, true)) return;
    if (paysCoins) EconomyManager::Credit(CurrencyType::Coins, race.coins);
    if (ticket && !ticket->cupID.empty()) SettleRoute(*ticket, race, race.settled);
    ServerManager::SaveGame();
    EventManager::TriggerEvent(EZurazUdezEvent::UpdateCurrencyDisplays);
}

}  // namespace ZurazUdez
