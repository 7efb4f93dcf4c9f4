// The weekly championship: a race on each weekday earns the ticket to two timed races at the weekend, whose rank is
// paid when the backend names a new week. Its object stays active, because it also keeps the home screen's tile.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "progression/championship/ChampionshipRules.h"

namespace ZurazUdez {

class WSC_Day;
class WSC_Prize;

class WSC_Manager : public Component {
public:
    static void Describe(Schema<WSC_Manager>& schema);

    void LoadEventsView(bool justFinishedRace);
    void UnloadEvents();
    // Fetches the week, sends the weekend's settled time and settles last week's prize, and fills the screen.
    // A call during a run is served by that run, so that nothing is posted or paid twice.
    void GetWSCID();

    void StartRace();
    // At the price that the day has now: each missed day costs more for every missed day before it.
    void PurchaseWeeklyRace(DayOfWeek day, WSC_Day& tile);
    void ShowTop10Results() { StartRoutine(RetrieveLeaderboard()); }
    void ShowIntructions(bool weekly);
    void CollectReward();
    void RaceJustFinishedCelebration();

private:
    void OnStart() override;
    void ReloadsAllTexts();

    // The backend and the saved entry: WSC_Manager.cpp.
    Routine FetchWeek();
    Routine Load();
    Routine SubmitWeekendTime();
    Routine AnalyzePlayerEntry();
    Routine ClaimReward();
    Routine CheckPlayerEntryInServer();
    Routine RetrieveLeaderboard();
    void ShowReward(int playerRank);
    void ProcessPurchaseWeeklyRace();
    void FailedPurchaseWeeklyRace();
    void StopListeningToPurchase();
    // False while last week's entry waits for its rank.
    bool IsEntryCurrent() const;
    DayOfWeek Today() const { return currentDate.Weekday(); }

    // The screen: WSC_ManagerScreen.cpp.
    void HidePanels();
    void ShowFailure(std::string_view error, bool back);
    void ShowHomeTile(bool hasWeek);
    WSC_PlayerEntry ShownEntry() const;
    void LoadInformation();
    void ShowWeekdays();
    void CheckIfTodayIsUnlocked();
    void ShowWeekend();
    std::array<Championship::Weekday, Championship::kWeekdays> Weekdays() const;
    void CalculateEndTimeToNextDay(bool ends);
    Routine Countdown();
    void HideLoading();

    std::string getIDurl = "current-wsc-id";
    std::string getTracks = "get-tracks/";
    std::string setScoreURL = "api/save-wsc-data";
    std::string getScoreURL = "api/get-wsc-data";
    std::string getTop10URL = "api/get-wsc-leaderboard";
    std::string getServerDateURL = "api/cms/server-date";

    Ref<SceneObject> root, dailyEvents, weekendEvent, waitForWSCView, rankingView, eventsIcon, noEntriesText;
    // The notices: missed days must be bought, today or the week is done, last week's rank is awaited, no week came.
    Ref<SceneObject> hintObject, doneNotice, finishedNotice, prizeNotice, offlineNotice;
    std::vector<Ref<WSC_Day>> wSC_Days;
    Ref<WSC_Day> homeDay;
    Ref<Text> homeTimeRemaining, weekdayTimeRemaining, weekendTimeRemaining, timeUntilWSC;
    Ref<Text> saturdayTime, sundayTime, TotalTime, playerRanking, weekendTrackName;
    Ref<Text> eventDescriptionText, ticketStatusWeekday, ticketStatusWeekend;
    std::vector<Ref<WSC_TopRank>> topRanks;
    Ref<Button> raceWeekday, raceWeekend;
    Ref<Image> bannerWeekday, bannerWeekend, weekendPicture;
    Color bannerBlue, bannerRed;
    Ref<WSC_Prize> prizeView;

    RoutineHandle refresh;
    // The server's, at the last fetch.
    DateTime currentDate;
    EWSCPhase phase = EWSCPhase::Weekdays;
    std::string challengeID = "Test";
    // Monday first; empty while there is no week to show.
    std::vector<WSC_WeekTracks> weeklyTracks;
    bool justRaced = false;
    bool showsLoading = false;
    int64_t celebratedInFrame = -1;
    DateTime::Span timeDiff{};
    // Of the text before the countdown.
    std::string_view key;
    // The day that is being bought.
    DayOfWeek selectedDay = DayOfWeek::Monday;
    Ref<WSC_Day> wSC_Day;
    std::vector<Reward> rewards;
};

}  // namespace ZurazUdez
