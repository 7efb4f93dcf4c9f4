/*
 * Runs the button of the free card packs from the timers in the save. Resume is the common way in:
 * it clears the button's action, shows or hides the button and starts DecreaseTime, which calls
 * CheckTimes every second while there is a pack. CheckTimes marks the timers that have run out,
 * redraws the button and gives it the action that fits. Opening a pack ends in ClaimCardPack,
 * which removes it and resumes. Methods that change the timers save the game themselves.
 */
#include "progression/packs/TimeManager.h"

#include "app/PreferenceKeys.h"
#include "app/ads/AdsManager.h"
#include "app/backend/ServerManager.h"
#include "app/notifications/NotificationSystem.h"
#include "app/save/DataManager.h"
#include "app/wallet/EconomyManager.h"
#include "engine/storage/Prefs.h"
#include "framework/localization/Localization.h"
#include "progression/hub/LevelManager.h"
#include "race/flow/TutorialSteps.h"

namespace ZurazUdez {
namespace {

const Registered<TimeManager> registered;

constexpr std::string_view kCountdown = "DecreaseTime";
constexpr float kTickSeconds = 1;
// Three hours, as long as the timer of the first slot.
constexpr float kReminderDelay = 10'800;

// Not to be kept: each reading of the save makes a new record.
TimeRecords& Timers() {
    return *DataManager::LocalData().cardPackTimers;
}

// The ad is offered while the preference is absent or "false", and only once the tutorial is past
// the first pack's opening.
bool IsAdOffered() {
    return Prefs().GetString(PreferenceKeys::kCardPackAds, "false") == "false" &&
           DataManager::LocalData().FTUE_Progress > kFirstPackOpened;
}

}  // namespace

void TimeManager::Describe(Schema<TimeManager>& schema) {
    using T = TimeManager;
    schema.Required("cardPackObject", &T::cardPackObject).Required("cardPackTimeText", &T::cardPackTimeText);
    schema.Required("packCount", &T::packCount).Required("readyGlow", &T::readyGlow);
    schema.Required("openForCoinsContainer", &T::openForCoinsContainer).Required("coinImg", &T::coinImg);
    schema.Required("priceText", &T::priceText).Field("price", &T::price);
    schema.Required("adsIcon", &T::adsIcon).Required("coinsAdObject", &T::coinsAdObject);
    schema.Method("SetUnlockCardPackTime", &T::SetUnlockCardPackTime).Method("ShowGivenPack", &T::ShowGivenPack);
}

void TimeManager::OnFocus(bool hasFocus) {
    // Stops on losing the focus as well as on gaining it, so no countdown runs in the background
    // and a regained focus does not start a second one.
    StopCountdown();
    // The save has just been read again. The button stays as it is: a screen may have hidden it.
    if (hasFocus) StartRoutine(DecreaseTime(kTickSeconds), kCountdown);
}

void TimeManager::LoadTimers() {
    // The save must be read first, because Resume decides from its timers whether the button is
    // shown.
    DataManager::Load();
    Resume(0);
}

void TimeManager::SetUnlockCardPackTime() {
    Timers().AddPack(DateTime::UtcNow());
    ServerManager::SaveGame();
    ShowGivenPack();
}

void TimeManager::ShowGivenPack() {
    NotificationSystem::Instance().SetLocalNotification("Card Pack ready!", "Come unlock your card pack",
                                                        kReminderDelay, "ico_viriruzoz", ENotificationType::CardPack);
    Resume(0);
}

// HasPack comes first because the list may be empty. The flag is set by MarkFinished, so the
// answer is that of the last check and not of the clock at this moment.
bool TimeManager::CanUnlockFree() const {
    return Timers().HasPack() && Timers().cardPacks.front().completed;
}

void TimeManager::ClaimCardPack() {
    Timers().RemoveFirstPack(DateTime::UtcNow());
    ServerManager::SaveGame();
    // A hasty second tap must not buy the next pack.
    Resume(kTickSeconds);
}

void TimeManager::CancelRechargingTime() {
    NotificationSystem::Instance().CancelNotifications(ENotificationType::CardPack);
    // Fresh records have three empty slots and an empty queue, so Resume hides the button.
    Timers() = {};
    ServerManager::SaveGame();
    Resume(0);
}

// The old countdown is stopped first, or it could give the button an action again during the
// delay.
void TimeManager::Resume(float delay) {
    StopCountdown();
    cardPackObject->onClick.Clear();
    cardPackObject->Object().SetActive(Timers().HasPack());
    StartRoutine(DecreaseTime(delay), kCountdown);
}

void TimeManager::StopCountdown() {
    StopRoutine(kCountdown);
}

Routine TimeManager::DecreaseTime(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // The loop ends with the last pack. A pack added later needs a call of Resume to be counted
    // down.
    while (Timers().HasPack()) {
        CheckTimes();
        co_await Seconds(kTickSeconds);
    }
}

void TimeManager::CheckTimes() {
    const DateTime currentDate = DateTime::UtcNow();
    // This has to come before CanUnlockFree is asked, which reads the flags set here. The game is
    // saved only when a timer has just run out, not at every tick.
    if (Timers().MarkFinished(currentDate)) ServerManager::SaveGame();

    const bool isReady = CanUnlockFree(), offersAd = IsAdOffered();
    coinsAdObject->SetActive(false);
    packCount->SetNumber(Timers().PackCount());
    readyGlow->SetActive(isReady);
    openForCoinsContainer->SetActive(!isReady);
    adsIcon->Object().SetActive(offersAd);
    coinImg->SetActive(!offersAd);
    priceText->Object().SetActive(!offersAd);
    priceText->SetNumber(price);
    if (isReady) {
        cardPackTimeText->SetText(Localization::GetLocalizedString("MAIN_MENU_OPEN", "MAIN_MENU"));
    } else {
        Countdown(Timers().cardPacks.front().Remaining(currentDate));
    }
    // A finished pack opens for free even while an ad is on offer; the ad in turn takes the place
    // of the price.
    SetAction(isReady ? &TimeManager::OpenPack : offersAd ? &TimeManager::WatchAdToOpen : &TimeManager::PayToOpen);
}

void TimeManager::Countdown(std::chrono::seconds remaining) {
    // 25,205 seconds become "7:00:05"; the hours are not padded.
    const std::chrono::hh_mm_ss time(remaining);
    cardPackTimeText->SetText(
        fmt::format("{}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count()));
}

void TimeManager::SetAction(void (TimeManager::*action)()) {
    // CheckTimes comes here every second, so without the clearing the actions would pile up and
    // one tap would run them all.
    cardPackObject->onClick.Clear();
    cardPackObject->onClick.Add(this, action);
}

void TimeManager::OpenPack() {
    LevelManager::Instance()->OpenLevelCardPack();
    ClaimCardPack();
}

void TimeManager::PayToOpen() {
    // Held until OpenPack returns, so that it spans both the payment and the removal of the pack.
    // If the payment is refused, the pack keeps waiting.
    const ServerManager::SavedTogether together;
    if (EconomyManager::RemoveCurrency(CurrencyType::Coins, price, "Open Card Pack")) OpenPack();
}

void TimeManager::WatchAdToOpen() {
    adsIcon->OnUnityAdsReady("cardPackAd");
}

}  // namespace ZurazUdez
