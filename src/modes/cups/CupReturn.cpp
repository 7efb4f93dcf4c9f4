// The campaign screen's part that settles the race from which the player has come back to the menu.
#include "app/PreferenceKeys.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/save/DataManager.h"
#include "engine/storage/Prefs.h"
#include "modes/cups/CupSystem.h"
#include "modes/launch/RaceLoader.h"
#include "modes/quickrace/QuickRace.h"
#include "modes/tutorial/FTUEMenu.h"
#include "progression/hub/LevelManager.h"
#include "race/flow/TrackData.h"
#include "race/flow/TutorialSteps.h"

namespace ZurazUdez {
namespace {

constexpr float kSavePause = 1;
// Other screens read the ticket in this time.
constexpr float kTicketLifetime = 1.5f;
constexpr int kLastLevel = CupsPlayed::kTrackCount - 1;

}  // namespace

Routine CupSystem::SettleRace(Ref<TrackData> ticket) {
    // A race that was cut short may have left no score sheet.
    const std::shared_ptr<RaceStats> race = ticket->raceStats ? ticket->raceStats : std::make_shared<RaceStats>();
    if (ParseEnum<ECups>(ticket->cupID)) {
        shouldShowCups = true;
        RecordCupRace(*ticket, *race);
        co_await Seconds(kSavePause);
        Destroy(&ticket->Object(), kTicketLifetime);
    } else if (ticket->cupID == kCustomRaceCupID) {
        shouldShowCups = false;
        const bool wasTimeTrial = ticket->raceMode == ERaceMode::TimeTrial;
        QuickRaceManager->LoadTrackSelect(wasTimeTrial ? QuickMode::TimeTrial : QuickMode::SingleRace, ticket->track);
        Destroy(&ticket->Object(), kTicketLifetime);
    }
    LevelManager::Instance()->RaceForXP();
    // The tickets of the weekly routes can outlast this visit to the menu, and the next one must find nothing to pay.
    LevelManager::SetPlayerStatistics(std::exchange(race->globalStatistics, {}));
    race->bonusScore = 0;
}

void CupSystem::RecordCupRace(const TrackData& ticket, const RaceStats& race) {
    LevelManager& hub = *LevelManager::Instance();
    const CupsPlayed* saved = hub.PlayerData()->FindCup(ticket.cupID);
    CupsPlayed cup = saved ? *saved : CupsPlayed{ticket.cupID};
    TracksStatus& level = cup.tracks.at(ticket.trackIndex);
    const bool wasPlayed = level.played;
    level.Record(race.goldBarrels, race.bonusScore);

    using enum EAnalyticsEvent_General;
    AnalyticsManager::ReportAnalyticsEvent_General(
        MM_Levels_Score, {{"cup", ticket.cupID}, {"track", ticket.trackIndex}, {"score", race.bonusScore}});
    AnalyticsManager::ReportAnalyticsEvent_General(
        MM_Levels_GoldBarrels,
        {{"Level", fmt::format("{}-{}", ticket.cupID, ticket.trackIndex + 1)}, {"goldBarrels", race.goldBarrels}});

    if (ticket.trackIndex == kLastLevel && level.played && !wasPlayed) {
        OnLastLevelFirstPlayed(ParseEnum<ECups>(ticket.cupID).value());
    }
    hub.SetCupProgress(cup, ticket.trackIndex);
}

void CupSystem::OnLastLevelFirstPlayed(ECups cup) {
    if (cup != ECups::CupA) {
        const bool hasRated = Prefs().GetString(PreferenceKeys::kRateUs, "false") != "false";
        if (!hasRated) LevelManager::Instance()->rateUsWindow->SetActive(true);
    } else if (DataManager::LocalData().FTUE_Progress == kTutorialDone) {
        shouldShowCups = false;
        if (FTUEMenu* tutorial = FindComponent<FTUEMenu>()) tutorial->RunEventTutorial();
    }
}

}  // namespace ZurazUdez
