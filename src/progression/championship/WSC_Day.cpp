/*
 * Draws one day from a track and a standing that WSC_Manager has worked out; the tile decides no
 * state or price itself. SetInformation resets the whole tile and notes whether to celebrate,
 * which OnEnable reads when the tile next becomes active. A purchase goes to the manager with the
 * tile itself, and comes back through ProcessPurchase once it has succeeded.
 */
#include "progression/championship/WSC_Day.h"

#include "framework/localization/Localization.h"
#include "progression/championship/WSC_Manager.h"
#include "race/track/TrackPicture.h"
#include "race/track/TracksInfo.h"

namespace ZurazUdez {
namespace {

using Championship::DayState;

const Registered<WSC_Day> registered;

constexpr Color kOpenOutline = Color::FromBytes(51, 128, 120);
constexpr float kCheckmarkDelay = 1;

}  // namespace

void WSC_Day::Describe(Schema<WSC_Day>& schema) {
    schema.Required("dayOfWeek", &WSC_Day::dayOfWeek)
        .Required("trackIMG", &WSC_Day::trackIMG)
        .Required("iconIMG", &WSC_Day::iconIMG)
        .Required("completed", &WSC_Day::completed)
        .Required("missedRace", &WSC_Day::missedRace)
        .Required("checkmarkAnimation", &WSC_Day::checkmarkAnimation)
        .Required("crossAnimation", &WSC_Day::crossAnimation)
        .Field("defaultBox", &WSC_Day::defaultBox)
        .Field("availableBox", &WSC_Day::availableBox)
        .Field("defaultColor", &WSC_Day::defaultColor)
        .Field("picture", &WSC_Day::picture)
        .Field("trackName", &WSC_Day::trackName)
        .Field("trackNameContainer", &WSC_Day::trackNameContainer)
        .Field("lockedRace", &WSC_Day::lockedRace)
        .Field("purchaseButton", &WSC_Day::purchaseButton);
    // CallLater and CancelCall use the name CompleteRaceAnim, so the strings have to change
    // together.
    schema.Method("PurchaseRace", &WSC_Day::PurchaseRace).Method("CompleteRaceAnim", &WSC_Day::CompleteRaceAnim);
}

void WSC_Day::SetInformation(const WSC_WeekTracks& race, Championship::Weekday standing, bool justRaced) {
    const DayState state = standing.state;
    // A purchase may have left this call waiting; it would put a check mark on the newly filled
    // tile.
    CancelCall("CompleteRaceAnim");
    thisDay = race.day;
    playCelebration = justRaced && state == DayState::Done;

    SetDayOfWeek(race.day);
    dayOfWeek->outlineColor = state == DayState::Open ? kOpenOutline : defaultColor;
    trackIMG->SetColor(state == DayState::Open ? availableBox : defaultBox);
    iconIMG->SetActive(state == DayState::Open);
    completed->SetActive(state == DayState::Done);
    missedRace->SetActive(state == DayState::Missed || state == DayState::Blocked);
    checkmarkAnimation->Initialize();
    crossAnimation->Initialize();
    // A tile that is already active gets no OnEnable from this fill, so its check mark is started
    // here.
    if (playCelebration && checkmarkAnimation->IsActiveAndEnabled()) checkmarkAnimation->Animate(false);
    // The home screen's tile has no picture, nor the other optional parts that ShowTrack uses
    // without a test.
    if (picture) ShowTrack(race.track.track, standing);
}

void WSC_Day::ShowTrack(ETracks track, Championship::Weekday standing) {
    const bool isFuture = standing.state == DayState::Future;
    // A missed day at price 0 shows its track's name where the button would be.
    const bool isForSale = standing.state == DayState::Missed && standing.price > 0;
    picture->SetSprite(Resources::Load<Sprite>(TrackPictureName(track)));
    trackName->SetText(TracksInfo::GetLocalizedTrackName(track));
    picture->Object().SetActive(!isFuture);
    lockedRace->SetActive(isFuture);
    trackNameContainer->SetActive(!isFuture && !isForSale);
    purchaseButton->SetActive(isForSale);
    ShowPrice(standing.price);
}

void WSC_Day::ShowPrice(int price) {
    // Only for tiles with a purchase button. The search includes inactive objects because the
    // button is hidden unless the day is for sale.
    purchaseButton->GetComponentInChildren<Text>(Inactive::Include)->SetNumber(price);
}

void WSC_Day::SetDayOfWeek(DayOfWeek day) {
    dayOfWeek->SetText(Localization::GetLocalizedString("EVENTS_" + ToUpper(EnumName(day)), "EVENTS"));
}

void WSC_Day::OnEnable() {
    // The flag stays set until the next SetInformation, so each activation before that celebrates
    // again.
    if (!playCelebration) return;
    FindComponent<WSC_Manager>()->RaceJustFinishedCelebration();
    checkmarkAnimation->Animate(true);
}

void WSC_Day::PurchaseRace() {
    FindComponent<WSC_Manager>()->PurchaseWeeklyRace(thisDay, *this);
}

void WSC_Day::ProcessPurchase() {
    trackNameContainer->SetActive(true);
    purchaseButton->SetActive(false);
    crossAnimation->Animate(true);
    // The cross plays first, and the check mark follows a second later.
    CallLater("CompleteRaceAnim", kCheckmarkDelay);
}

void WSC_Day::CompleteRaceAnim() {
    completed->SetActive(true);
    checkmarkAnimation->Animate(true);
}

}  // namespace ZurazUdez
