// The championship manager's part that shows the week: the screen, its countdown and the home screen's tile.
#include "app/menu/BackStack.h"
#include "app/menu/MenuManager.h"
#include "app/popups/ErrorManager.h"
#include "app/save/DataManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "progression/championship/WSC_Day.h"
#include "progression/championship/WSC_Manager.h"
#include "progression/championship/WeekendPosts.h"
#include "progression/hub/LevelManager.h"

namespace ZurazUdez {
namespace {

using namespace std::chrono_literals;
using Championship::DayState;

const std::string& EventText(std::string_view key) {
    return Localization::GetLocalizedString(key, "EVENTS");
}

// Sets how the button reads and whether it reacts; the callers decide whether it is visible. The
// label is looked up among inactive objects too, because the button may be hidden at the time.
void SetRaceButton(Button& button, bool isOpen) {
    button.SetInteractable(isOpen);
    button.Object()
        .GetComponentInChildren<Text>(Inactive::Include)
        ->SetText(EventText(isOpen ? "EVENTS_RACENOW" : "EVENTS_COMEBACK"));
}

}  // namespace

void WSC_Manager::OnStart() {
    EventManager::StartListening(EZurazUdezEvent::LanguageChanged, this, &WSC_Manager::ReloadsAllTexts);
}

void WSC_Manager::LoadEventsView(bool justFinishedRace) {
    // Set before GetWSCID, which may join a run already under way; that run reads the flag when it
    // fills the screen.
    justRaced = justFinishedRace;
    root->SetActive(true);
    LevelManager::Instance()->backButton->SetActive(true);
    BackStack::Push(this, &WSC_Manager::UnloadEvents);
    MenuManager::Instance()->ShowScreenOnTop(*root, true);
    // Set ahead of the fetch, because HideLoading does nothing without it and the overlay would
    // stay up.
    showsLoading = true;
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, true);
    GetWSCID();
}

void WSC_Manager::UnloadEvents() {
    root->SetActive(false);
    LevelManager::Instance()->backButton->SetActive(false);
    // The fetch itself runs on and still fills the home screen's tile, but the overlay goes with
    // the screen.
    HideLoading();
}

// The settings lie on top of the screen then, and stay there.
void WSC_Manager::ReloadsAllTexts() {
    // The refill must not celebrate the last race again.
    justRaced = false;
    if (root->IsActive()) {
        // An open screen fetches anew. A closed one is refilled from the week it holds, unless a
        // run is under way, which will use the new language when it ends, or no week was loaded.
        GetWSCID();
    } else if (!refresh.IsRunning() && !weeklyTracks.empty()) {
        LoadInformation();
    }
}

// A run in the background must not lift an overlay that another screen has called up.
void WSC_Manager::HideLoading() {
    if (std::exchange(showsLoading, false)) EventManager::TriggerEvent(EZurazUdezEvent::LoadingSection, false);
}

void WSC_Manager::HidePanels() {
    // The call left by a purchase indexes weeklyTracks with at(), which would throw once FetchWeek
    // has emptied the list.
    CancelCall("CheckIfTodayIsUnlocked");
    for (SceneObject* panel : {dailyEvents, weekendEvent, waitForWSCView, rankingView, prizeNotice, offlineNotice}) {
        panel->SetActive(false);
    }
}

void WSC_Manager::ShowFailure(std::string_view error, bool back) {
    Log::Warning("No championship week: {}", error);
    ErrorManager::Instance()->TriggerError(Localization::GetLocalizedString("ERROR_SERVER", "ERRORS"), back);
    ShowHomeTile(false);
    offlineNotice->SetActive(true);
    HideLoading();
}

void WSC_Manager::ShowHomeTile(bool hasWeek) {
    eventsIcon->SetActive(!hasWeek);
    homeDay->Object().SetActive(hasWeek);
    homeTimeRemaining->Object().Parent()->SetActive(hasWeek);
}

// Last week's entry says nothing about this one. A weekend time is in once the backend has taken it: until then the
// day's race is offered again, and the best of its runs is kept.
WSC_PlayerEntry WSC_Manager::ShownEntry() const {
    // An empty entry shows no ticket and no raced day, whatever last week's holds.
    if (!IsEntryCurrent()) return {};
    // A copy, so that the flags cleared below never reach the save.
    WSC_PlayerEntry entry = *DataManager::LocalData().wSC_PlayerEntry;
    for (const DayOfWeek day : {DayOfWeek::Saturday, DayOfWeek::Sunday}) {
        // While Saturday's time is due, Saturday counts as not raced, which also keeps Sunday's
        // race closed.
        if (WeekendPosts::IsDue(entry, day)) entry.requirements[Championship::IndexOf(day)].raced = false;
    }
    return entry;
}

void WSC_Manager::LoadInformation() {
    // Clears both phases' panels first, so a weekday panel does not remain under the weekend's.
    HidePanels();
    ShowHomeTile(true);
    for (Text* status : {ticketStatusWeekday, ticketStatusWeekend}) {
        status->SetText(ShownEntry().ticket.acquired ? "x1" : "x0");
    }
    // Still an old entry at this point means that ClaimReward got no answer that settles it.
    prizeNotice->SetActive(!IsEntryCurrent());
    if (phase == EWSCPhase::Weekdays) {
        ShowWeekdays();
    } else {
        ShowWeekend();
    }
    HideLoading();
}

std::array<Championship::Weekday, Championship::kWeekdays> WSC_Manager::Weekdays() const {
    auto days = Championship::Weekdays(ShownEntry(), Today());
    if (!IsEntryCurrent()) {
        // A day bought now would be marked in last week's entry. Price 0 takes the purchase button
        // off the tile while the day still shows as missed.
        for (Championship::Weekday& day : days) day.price = 0;
    }
    return days;
}

void WSC_Manager::ShowWeekdays() {
    const auto days = Weekdays();
    for (size_t i = 0; i < days.size(); ++i) wSC_Days.at(i)->SetInformation(weeklyTracks[i], days[i], justRaced);
    // Fills today's tile a second time, along with the home screen's, and sets the race button and
    // the notices.
    CheckIfTodayIsUnlocked();
    CalculateEndTimeToNextDay(days[Championship::IndexOf(Today())].state != DayState::Done);

    const bool isQualified = Championship::HasRacedEveryWeekday(ShownEntry());
    (isQualified ? waitForWSCView : dailyEvents)->SetActive(true);
    if (isQualified && justRaced) RaceJustFinishedCelebration();
}

void WSC_Manager::CheckIfTodayIsUnlocked() {
    const int index = Championship::IndexOf(Today());
    // For weekdays only: at() throws for index 5 or 6. The standing is worked out afresh because a
    // purchase may have opened the day since the last fill.
    const Championship::Weekday today = Weekdays().at(index);
    for (WSC_Day* tile : {wSC_Days.at(index), homeDay}) tile->SetInformation(weeklyTracks.at(index), today, justRaced);

    raceWeekday->Object().SetActive(today.state == DayState::Open && IsEntryCurrent());
    SetRaceButton(*raceWeekday, true);
    hintObject->SetActive(today.state == DayState::Blocked && IsEntryCurrent());
    doneNotice->SetActive(today.state == DayState::Done);
}

void WSC_Manager::ShowWeekend() {
    const WSC_PlayerEntry entry = ShownEntry();
    const WSC_Requirements& saturday = entry.requirements[Championship::IndexOf(DayOfWeek::Saturday)];
    const WSC_Requirements& sunday = entry.requirements[Championship::IndexOf(DayOfWeek::Sunday)];
    const auto showTime = [](Text& label, bool isKnown, double seconds) {
        label.SetText(isKnown ? Championship::TimeText(seconds) : Championship::kNoResult);
    };
    showTime(*saturdayTime, saturday.raced, saturday.time);
    // Sunday's time and the total need Saturday's as well; without it both show the placeholder.
    showTime(*sundayTime, saturday.raced && sunday.raced, sunday.time);
    showTime(*TotalTime, saturday.raced && sunday.raced, saturday.time + sunday.time);

    const int index = Championship::IndexOf(Today());
    const bool isOpen = Championship::IsWeekendRaceOpen(entry, Today());
    const bool isDone = entry.requirements[index].raced;
    weeklyTracks[index].track.ShowIn(*weekendPicture, *weekendTrackName);
    // The price keeps its default of 0. A Saturday without the ticket is blocked, as is a Sunday
    // without Saturday's time.
    homeDay->SetInformation(weeklyTracks[index],
                            {isDone   ? DayState::Done
                             : isOpen ? DayState::Open
                                      : DayState::Blocked},
                            false);
    // After Saturday's race the button stays, disabled and with the text to come back; Sunday's
    // race removes it.
    raceWeekend->Object().SetActive(!sunday.raced && IsEntryCurrent());
    SetRaceButton(*raceWeekend, isOpen);
    finishedNotice->SetActive(sunday.raced);
    // Once Saturday's race is done the countdown is to the start of Sunday's. On Sunday it is to
    // the end, raced or not, since no race follows.
    CalculateEndTimeToNextDay(Today() == DayOfWeek::Sunday || !isDone);
    weekendEvent->SetActive(true);
}

void WSC_Manager::CalculateEndTimeToNextDay(bool ends) {
    // The second taken off matters for a full day: 24h would show as "00h 00m" because
    // CountdownText drops whole days, while 23:59:59 shows as "23h 59m".
    timeDiff = DateTime::UtcNow().Date() + 24h - 1s - currentDate;
    key = ends ? "EVENTS_ENDS" : "EVENTS_STARTS";
    for (Image* banner : {bannerWeekday, bannerWeekend}) banner->SetColor(ends ? bannerBlue : bannerRed);
    // A second loop on the same timeDiff would take off two minutes in each minute.
    StopRoutine("Countdown");
    StartRoutine(Countdown(), "Countdown");
}

Routine WSC_Manager::Countdown() {
    // Runs until it is stopped. Past the end the text stays at "00h 00m", and no new week is
    // fetched from here.
    for (;; timeDiff -= 1min) {
        const std::string left = Championship::CountdownText(timeDiff);
        for (Text* label : {homeTimeRemaining, weekdayTimeRemaining, weekendTimeRemaining}) {
            // The text is looked up in each pass, so it follows a change of language or key within
            // a minute.
            label->SetText(EventText(key) + left);
        }
        timeUntilWSC->SetText(left);
        co_await Seconds(60);
    }
}

void WSC_Manager::ShowIntructions(bool weekly) {
    eventDescriptionText->SetText(EventText(weekly ? "EVENT_WEEKLYDESC" : "EVENT_WSCDESCR"));
}

// Up to five tiles ask for it at once.
void WSC_Manager::RaceJustFinishedCelebration() {
    // The first call in a frame stores its number and plays the sound; later ones find the same
    // number and return. The initial -1 lets the very first call through.
    if (std::exchange(celebratedInFrame, Time::Frame()) == Time::Frame()) return;
    AudioManager::Instance()->Play2DClip(LevelManager::Instance()->festejoClip);
}

}  // namespace ZurazUdez
