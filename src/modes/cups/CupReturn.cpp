// The campaign screen's part that shows the race from which the player has come back to the menu, which its finish has
// paid.
#include "app/PreferenceKeys.h"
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

}  // namespace

Routine CupSystem::SettleRace(Ref<TrackData> ticket) {
    // A race that was cut short may have left no score sheet.
    const std::shared_ptr<RaceStats> race = ticket->raceStats ? ticket->raceStats : std::make_shared<RaceStats>();
    if (const std::optional<ECups> cup = ParseEnum<ECups>(ticket->cupID)) {
        shouldShowCups = true;
        if (race->settled.isLastCupRaceFirstPlayed) OnLastLevelFirstPlayed(*cup);
        co_await Seconds(kSavePause);
        Destroy(&ticket->Object(), kTicketLifetime);
    } else if (ticket->cupID == kCustomRaceCupID) {
        shouldShowCups = false;
        const bool wasTimeTrial = ticket->raceMode == ERaceMode::TimeTrial;
        QuickRaceManager->LoadTrackSelect(wasTimeTrial ? QuickMode::TimeTrial : QuickMode::SingleRace, ticket->track);
        Destroy(&ticket->Object(), kTicketLifetime);
    }
    // The tickets of the weekly routes can outlast this visit to the menu: the next one shows nothing again.
    LevelManager::Instance()->ShowSettledRace(std::exchange(race->settled, {.isSettled = true}));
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
