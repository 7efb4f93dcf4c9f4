/*
 * Fetches the championship week, settles the saved entry against it, and sells missed weekdays. A
 * fetch runs in a fixed order: server date, week id, tracks, the weekend time still due, then the
 * player's rank or last week's prize, and last the screen. The entry's tournamentID decides the
 * branch: equal to challengeID it is this week's, otherwise it is an old claim that ClaimReward
 * must settle first. Purchases leave through EconomyManager and return as events.
 */
#include "progression/championship/WSC_Manager.h"

#include "app/backend/ServerManager.h"
#include "app/popups/ErrorManager.h"
#include "app/save/DataManager.h"
#include "app/wallet/EconomyManager.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "progression/championship/WSC_Day.h"
#include "progression/championship/WSC_Prize.h"
#include "progression/championship/WeekendPosts.h"
#include "race/flow/RaceStats.h"

namespace ZurazUdez {
namespace {

const Registered<WSC_Manager> registered;

// The cup screen takes the race's XP from the ticket in this time.
constexpr float kLoadDelay = 1;
// Until a bought day's animation has ended.
constexpr float kUnlockDelay = 2.5f;

// The save may be read anew during any wait, so this is never kept across one.
WSC_PlayerEntry& Entry() {
    return *DataManager::LocalData().wSC_PlayerEntry;
}

Services::Future<BackendAnswer> PostForEntry(std::string_view path, Services::FormFields form = {}) {
    // The id is the entry's own, not challengeID, so after a change of week the question is still
    // about the old week.
    form.emplace(form.begin(), "wsc_id", Entry().ticket.tournamentID);
    return ServerManager::Post(path, form, Auth::Token);
}

// Nothing when the player has no rank, or the request failed.
std::optional<int> RankIn(const BackendAnswer& answer) {
    answer.LogBody();
    const std::optional<int> rank = answer.Succeeded() ? JsonInt(answer.At({"data", "rank"})) : std::nullopt;
    // An empty optional compares as less than 0, so a missing rank and a negative one both fall
    // through to the log.
    if (rank >= 0) return rank;
    answer.LogNoResult("Get Score in WSC failed");
    return std::nullopt;
}

}  // namespace

void WSC_Manager::Describe(Schema<WSC_Manager>& schema) {
    using Self = WSC_Manager;
    schema.Field("getIDurl", &Self::getIDurl)
        .Field("getTracks", &Self::getTracks)
        .Field("setScoreURL", &Self::setScoreURL)
        .Field("getScoreURL", &Self::getScoreURL)
        .Field("getTop10URL", &Self::getTop10URL)
        .Field("getServerDateURL", &Self::getServerDateURL)
        .Field("bannerBlue", &Self::bannerBlue)
        .Field("bannerRed", &Self::bannerRed)
        .Required("root", &Self::root)
        .Required("dailyEvents", &Self::dailyEvents)
        .Required("weekendEvent", &Self::weekendEvent)
        .Required("waitForWSCView", &Self::waitForWSCView)
        .Required("rankingView", &Self::rankingView)
        .Required("eventsIcon", &Self::eventsIcon)
        .Required("noEntriesText", &Self::noEntriesText)
        .Required("hintObject", &Self::hintObject)
        .Required("doneNotice", &Self::doneNotice)
        .Required("finishedNotice", &Self::finishedNotice)
        .Required("prizeNotice", &Self::prizeNotice)
        .Required("offlineNotice", &Self::offlineNotice)
        .Required("wSC_Days", &Self::wSC_Days)
        .Required("homeDay", &Self::homeDay)
        .Required("homeTimeRemaining", &Self::homeTimeRemaining)
        .Required("weekdayTimeRemaining", &Self::weekdayTimeRemaining)
        .Required("weekendTimeRemaining", &Self::weekendTimeRemaining)
        .Required("timeUntilWSC", &Self::timeUntilWSC)
        .Required("saturdayTime", &Self::saturdayTime)
        .Required("sundayTime", &Self::sundayTime)
        .Required("TotalTime", &Self::TotalTime)
        .Required("playerRanking", &Self::playerRanking)
        .Required("weekendTrackName", &Self::weekendTrackName)
        .Required("eventDescriptionText", &Self::eventDescriptionText)
        .Required("ticketStatusWeekday", &Self::ticketStatusWeekday)
        .Required("ticketStatusWeekend", &Self::ticketStatusWeekend)
        .Required("topRanks", &Self::topRanks)
        .Required("raceWeekday", &Self::raceWeekday)
        .Required("raceWeekend", &Self::raceWeekend)
        .Required("bannerWeekday", &Self::bannerWeekday)
        .Required("bannerWeekend", &Self::bannerWeekend)
        .Required("weekendPicture", &Self::weekendPicture)
        .Required("prizeView", &Self::prizeView);
    // CheckIfTodayIsUnlocked is also called later and cancelled by this name.
    schema.Method("LoadEventsView", &Self::LoadEventsView)
        .Method("StartRace", &Self::StartRace)
        .Method("ShowTop10Results", &Self::ShowTop10Results)
        .Method("ShowIntructions", &Self::ShowIntructions)
        .Method("ShowReward", &Self::ShowReward)
        .Method("CollectReward", &Self::CollectReward)
        .Method("CheckIfTodayIsUnlocked", &Self::CheckIfTodayIsUnlocked);
}

bool WSC_Manager::IsEntryCurrent() const {
    return Entry().ticket.tournamentID == challengeID;
}

void WSC_Manager::GetWSCID() {
    if (!refresh.IsRunning()) refresh = StartRoutine(FetchWeek());
}

Routine WSC_Manager::FetchWeek() {
    HidePanels();
    // An empty list means that there is no week to show. Emptied first, it stays so when a request
    // below fails, and a change of language then leaves the screen alone.
    weeklyTracks.clear();
    currentDate = co_await ServerManager::ServerDate(getServerDateURL);
    // Set once for each run from the server's date, and Load and LoadInformation rely on it.
    phase = Championship::PhaseOf(Today());

    const BackendAnswer week = co_await ServerManager::Get(getIDurl);
    if (!week.Ok() || week.TextAt({"wsc_id"}).empty()) co_return ShowFailure(week.Problem(), false);
    challengeID = week.TextAt({"wsc_id"});

    const BackendAnswer tracks = co_await ServerManager::Get(getTracks + Services::EscapeUrl(challengeID));
    if (tracks.Ok()) weeklyTracks = Championship::ReadWeekTracks(tracks.json);
    // Catches both a failed request and an answer that ReadWeekTracks rejected. Past this line the
    // list holds all seven days, as the indexing in the screen code needs.
    if (weeklyTracks.empty()) co_return ShowFailure(tracks.Problem(), true);
    co_await Load();
}

Routine WSC_Manager::Load() {
    // Must come before the ticket is destroyed, since the cup screen still reads the race's XP
    // from it.
    co_await Seconds(kLoadDelay);
    // A ticket without a score sheet is on its way to a race. A finished one was settled at its finish.
    const Ref<TrackData> ticket = TrackData::Find();
    if (ticket && ticket->raceStats && Contains(ticket->cupID, "WSC")) Destroy(&ticket->Object());
    // Sent before the rank is asked for, so that the answer can count the new time. An old entry
    // is passed over, because its times belong to last week and not to today.
    if (phase == EWSCPhase::Championship && IsEntryCurrent()) co_await SubmitWeekendTime();
    co_await AnalyzePlayerEntry();
    // Comes last because ClaimReward may have replaced the entry that it shows.
    LoadInformation();
}

// Sends today's settled time, unless the backend has taken it. The backend keeps no more than a day's first time.
Routine WSC_Manager::SubmitWeekendTime() {
    const DayOfWeek day = Today();
    if (!WeekendPosts::IsDue(Entry(), day)) co_return;
    Log::Debug("SUBMIT SCORE WSC");
    // Week, day and milliseconds are fixed before the wait, so MarkTaken records what was sent
    // even if the save is read anew meanwhile.
    const std::string week = Entry().ticket.tournamentID;
    const long milliseconds = Championship::Milliseconds(Entry().requirements[Championship::IndexOf(day)].time);

    const Services::FormFields score = {{"total_time", std::to_string(milliseconds)}};
    const BackendAnswer answer = co_await PostForEntry(setScoreURL, score);
    answer.LogBody();
    if (answer.Succeeded()) co_return WeekendPosts::MarkTaken(week, day, milliseconds);
    answer.LogNoResult("Set Score in WSC failed");
    // The time stays due, and the next fetch of the week sends it; only a player who looks at the screen is told.
    if (root->IsActive()) {
        ErrorManager::Instance()->TriggerError(Localization::GetLocalizedString("ERROR_TRYAGAIN", "ERRORS"), false);
    }
}

Routine WSC_Manager::AnalyzePlayerEntry() {
    // Stands until a rank arrives, and remains if none does.
    playerRanking->SetText(Championship::kNoResult);
    if (IsEntryCurrent()) {
        // The screen does not wait for it.
        StartRoutine(CheckPlayerEntryInServer());
    } else {
        // Waited for, because it may replace the entry that LoadInformation is about to show.
        co_await ClaimReward();
    }
}

Routine WSC_Manager::CheckPlayerEntryInServer() {
    if (const std::optional<int> rank = RankIn(co_await PostForEntry(getScoreURL))) playerRanking->SetNumber(*rank);
}

Routine WSC_Manager::ClaimReward() {
    const BackendAnswer answer = co_await PostForEntry(getScoreURL);
    const std::optional<int> rank = RankIn(answer);
    // The old entry is the only claim to the prize, so it stays until the backend has answered for it.
    if (!rank && !answer.Refused() && !Entry().ticket.tournamentID.empty()) co_return;

    // The write that pays also spends the claim.
    Entry() = {.ticket = {challengeID}};
    if (rank) {
        // Kept in the member because CollectReward shows the list later. Nothing is awaited
        // between the new entry and SaveGame, so no other routine finds the claim spent and the
        // prize unpaid.
        rewards = Championship::PrizeFor(*rank);
        WSC_Prize::Pay(rewards, "Purchase in Store");
        ShowReward(*rank);
    }
    ServerManager::SaveGame();
}

void WSC_Manager::ShowReward(int playerRank) {
    prizeView->SetPlayerRank(playerRank);
    prizeView->Object().SetActive(true);
}

void WSC_Manager::CollectReward() {
    // Only shows the prize; ClaimReward has already paid it.
    prizeView->SetupView(rewards);
}

Routine WSC_Manager::RetrieveLeaderboard() {
    const BackendAnswer answer = co_await PostForEntry(getTop10URL);
    answer.LogBody();
    // Stays empty after a failure, so that case clears the rows and shows the same text as a board
    // without entries.
    std::vector<WSC_TopRank::Info> leaders;
    if (answer.Succeeded()) {
        leaders = Championship::ReadLeaders(answer.At({"data"}));
    } else {
        answer.LogNoResult("Error retrieving top 10 for " + Entry().ticket.tournamentID);
    }
    WSC_TopRank::Fill(topRanks, leaders);
    noEntriesText->SetActive(leaders.empty());
    // The player may have left the screen during the request, and the ranking must not open then.
    rankingView->SetActive(root->IsActive());
}

void WSC_Manager::StartRace() {
    // Needs a loaded week, as at() throws on an empty list. The index counts from Monday 0, while
    // the number passed to Race is the enum's, with Monday 1 and Sunday 0.
    weeklyTracks.at(Championship::IndexOf(Today()))
        .track.Race(QuickMode::WSC, phase == EWSCPhase::Championship ? kWeekendCupID : kWeekdayCupID,
                    static_cast<int>(Today()));
}

void WSC_Manager::PurchaseWeeklyRace(DayOfWeek day, WSC_Day& tile) {
    // Worked out again from the entry, not taken from the tile. Only Monday to Friday have a place
    // here; at() throws for the weekend.
    const int price = Weekdays().at(Championship::IndexOf(day)).price;
    selectedDay = day;
    wSC_Day = &tile;
    // Both listeners must be in place before RemoveCurrency, whose outcome arrives through one of
    // these two events.
    EventManager::StartListening(EZurazUdezEvent::PurchaseFailed, this, &WSC_Manager::FailedPurchaseWeeklyRace);
    EventManager::StartListening(EZurazUdezEvent::PurchaseSuccessful, this, &WSC_Manager::ProcessPurchaseWeeklyRace);
    // Has to live until RemoveCurrency returns, so that it spans both the payment and the save in
    // a success handler called from within it.
    const ServerManager::SavedTogether together;
    EconomyManager::RemoveCurrency(CurrencyType::Coins, price, "WSC Race");
}

void WSC_Manager::ProcessPurchaseWeeklyRace() {
    StopListeningToPurchase();
    // Marked before Weekdays() is asked below, since the new prices follow from the entry.
    Championship::MarkWeekdayRaced(Entry(), static_cast<int>(selectedDay));
    ServerManager::SaveGame();
    wSC_Day->ProcessPurchase();
    // The days missed after the one bought are cheaper now.
    const auto days = Weekdays();
    // With Monday, Tuesday and Wednesday missed at 100, 150 and 200, buying Monday brings Tuesday
    // to 100 and Wednesday to 150.
    for (size_t i = 0; i < days.size(); ++i) {
        if (days[i].state == Championship::DayState::Missed) wSC_Days.at(i)->ShowPrice(days[i].price);
    }
    // If this was the last missed day, today changes from blocked to open then. HidePanels cancels
    // the call when a new fill begins first.
    CallLater("CheckIfTodayIsUnlocked", kUnlockDelay);
}

void WSC_Manager::FailedPurchaseWeeklyRace() {
    StopListeningToPurchase();
    selectedDay = DayOfWeek::Monday;
}

// Either outcome removes both listeners. One left behind would answer the next purchase event and
// could mark selectedDay without a payment for it.
void WSC_Manager::StopListeningToPurchase() {
    EventManager::StopListening(EZurazUdezEvent::PurchaseFailed, this, &WSC_Manager::FailedPurchaseWeeklyRace);
    EventManager::StopListening(EZurazUdezEvent::PurchaseSuccessful, this, &WSC_Manager::ProcessPurchaseWeeklyRace);
}

}  // namespace ZurazUdez
