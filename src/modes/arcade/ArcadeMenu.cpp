/*
 * Starts two independent requests, one for the server's date and one for the series, and each
 * calls ShowSeries when it is done. That method shows whatever is known so far, so the answers may
 * come in either order. Once the series is in, an open claim leads to ShowReward, which looks up
 * the finished series, pays and opens the prize view. StartRace asks for the next race afresh and
 * does not rely on what is displayed.
 */
#include "modes/arcade/ArcadeMenu.h"

#include "app/PreferenceKeys.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/backend/ServerManager.h"
#include "app/popups/ErrorManager.h"
#include "app/save/DataManager.h"
#include "engine/storage/Prefs.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "modes/arcade/ArcadeMode_Manager.h"
#include "modes/arcade/ArcadeRules.h"
#include "progression/championship/WSC_Prize.h"

namespace ZurazUdez {

using enum EAnalyticsEvent_Arcade;

const Registered<ArcadeMenu> registered;

void ArcadeMenu::Describe(Schema<ArcadeMenu>& schema) {
    schema.Required("homeTimeRemaining", &ArcadeMenu::homeTimeRemaining)
        .Required("timeRemaining", &ArcadeMenu::timeRemaining)
        .Required("trackName", &ArcadeMenu::trackName)
        .Required("raceNumber", &ArcadeMenu::raceNumber)
        .Required("trackIMG", &ArcadeMenu::trackIMG)
        .Required("offlineNotice", &ArcadeMenu::offlineNotice)
        .Required("prizeView", &ArcadeMenu::prizeView)
        .Field("getArcadeScoreURL", &ArcadeMenu::getArcadeScoreURL)
        .Field("getServerDateURL", &ArcadeMenu::getServerDateURL);
    schema.Method("StartRace", &ArcadeMenu::StartRace).Method("CollectReward", &ArcadeMenu::CollectReward);
}

void ArcadeMenu::OnStart() {
    // The texts are localized when they are set, so a new language means setting them again.
    EventManager::StartListening(EZurazUdezEvent::LanguageChanged, this, &ArcadeMenu::ShowSeries);
    StartRoutine(RetrieveDate());
    StartRoutine(AwaitSeries());
}

Routine ArcadeMenu::RetrieveDate() {
    currentDate = co_await ServerManager::ServerDate(getServerDateURL);
    ShowSeries();
}

Routine ArcadeMenu::AwaitSeries() {
    const Ref<ArcadeMode_Manager> series = ArcadeMode_Manager::Existing();
    if (!series) co_return;
    co_await series->Request();
    ShowSeries();
    // Checked only after the request, since joining a new series is what raises this flag and
    // stores the id of the old one.
    if (DataManager::LocalData().prizeArcade) co_await ShowReward();
}

void ArcadeMenu::ShowSeries() {
    if (currentDate) {
        for (Text* label : {homeTimeRemaining, timeRemaining}) {
            label->SetText(Localization::GetLocalizedString("EVENTS_ENDS", "EVENTS") +
                           Arcade::TimeLeftText(*currentDate));
            // The label's surroundings are switched on here, with the text already in place.
            label->Object().Parent()->SetActive(true);
        }
    }
    const auto next = ArcadeMode_Manager::NextRace();
    // The notice follows the series alone; a missing date does not bring it up.
    offlineNotice->SetActive(!next);
    if (!next) return;
    next->track.ShowIn(*trackIMG, *trackName);
    raceNumber->SetText(next->Caption());
}

Routine ArcadeMenu::ShowReward() {
    const std::string series = Prefs().GetString(PreferenceKeys::kPreviousArcadeID);
    Log::Debug("ShowReward ArcadeMenu with ID: {}", series);
    const BackendAnswer answer =
        co_await ServerManager::Get(getArcadeScoreURL + Services::EscapeUrl(series), Auth::Token);
    answer.LogBody();
    const std::optional<int> rank = Arcade::ReadScore(answer.At({"data"}), "rank");
    const std::optional<int> points = Arcade::ReadScore(answer.At({"data"}), "points");
    // Leaving here keeps both the flag and the previous id, so the claim stays open for a later
    // start of the menu.
    if (!answer.Succeeded() || !rank || !points) co_return answer.LogNoResult("Get Arcade Score failed");

    AnalyticsManager::ReportAnalyticsEvent_Arcade(Arcade_Ranking, {{"Arcade_Ranking", *rank}});
    AnalyticsManager::ReportAnalyticsEvent_Arcade(Arcade_TotalPoints, {{"Arcade_TotalPoints", *points}});
    // The write that pays also spends the claim.
    DataManager::LocalData().prizeArcade = false;
    // Kept in the field because CollectReward shows the same rewards later.
    rewards = {Arcade::PrizeFor(*rank)};
    WSC_Prize::Pay(rewards, "Arcade Won");
    // The id was needed to look up this claim, so it is cleared only once the prize is paid.
    Prefs().SetString(PreferenceKeys::kPreviousArcadeID, "");
    prizeView->SetPlayerRank(*rank);
    prizeView->Object().SetActive(true);
}

void ArcadeMenu::CollectReward() {
    // ShowReward has paid by now; this passes the rewards to the view.
    prizeView->SetupView(rewards);
}

void ArcadeMenu::StartRace() {
    const auto next = ArcadeMode_Manager::NextRace();
    // The series may not have arrived or may have failed to load, in which case the player gets an
    // error and no race starts.
    if (!next) {
        return ErrorManager::Instance()->TriggerError(Localization::GetLocalizedString("ERROR_SERVER", "ERRORS"),
                                                      false);
    }
    // The index goes along as the race's place in the series.
    next->track.Race(QuickMode::Arcade, kArcadeCupID, next->index);
    AnalyticsManager::ReportAnalyticsEvent_Arcade(Arcade_PlayArcade, {{"Arcade_PlayArcade", 1}});
}

}  // namespace ZurazUdez
