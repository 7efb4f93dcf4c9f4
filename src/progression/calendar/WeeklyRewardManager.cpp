/*
 * Runs the login calendar's panel. DailyRewardProcess gets the server's date, advances the record
 * through NextLogin, and opens the panel if a reward is waiting. The panel has two states, a claim
 * button or a countdown to the next reward, and IsClaimDue chooses between them. That answer comes
 * from the saved record and two preference keys, so it holds across restarts. Claim pays and moves
 * the panel to the countdown.
 */
#include "progression/calendar/WeeklyRewardManager.h"

#include "app/PreferenceKeys.h"
#include "app/backend/ServerManager.h"
#include "app/notifications/NotificationSystem.h"
#include "app/save/DataManager.h"
#include "app/timers/CountdownText.h"
#include "app/wallet/MarkedReward.h"
#include "engine/storage/Prefs.h"
#include "progression/calendar/LoginCalendar.h"
#include "progression/packs/TimeManager.h"

namespace ZurazUdez {
namespace {

const Registered<WeeklyRewardManager> registered;

constexpr float kOpeningDelay = 0.5f;
// Holds the date of an advance, so that quitting before its reward is claimed does not lose it.
constexpr std::string_view kClaimDueKey = "DailyRewardDue";
// The mark that the reward of that advance was paid.
constexpr std::string_view kClaimPaidKey = "DailyRewardPaid";

}  // namespace

void WeeklyRewardManager::Describe(Schema<WeeklyRewardManager>& schema) {
    schema.Required("dailyRewardsRoot", &WeeklyRewardManager::dailyRewardsRoot)
        .Required("claimButton", &WeeklyRewardManager::claimButton)
        .Required("dailyReward", &WeeklyRewardManager::dailyReward)
        .Required("remainingTime", &WeeklyRewardManager::remainingTime)
        .Required("nextRewardText", &WeeklyRewardManager::nextRewardText)
        .Required("closeBtn", &WeeklyRewardManager::closeBtn)
        .Field("getServerDateURL", &WeeklyRewardManager::getServerDateURL);
    // CallRepeating and CancelCall find DisplayRemainingTime by this name, so the strings must
    // match.
    schema.Method("Show", &WeeklyRewardManager::Show)
        .Method("Claim", &WeeklyRewardManager::Claim)
        .Method("DailyRewardProcess", &WeeklyRewardManager::DailyRewardProcess)
        .Method("DisplayRemainingTime", &WeeklyRewardManager::DisplayRemainingTime);
}

Routine WeeklyRewardManager::DailyRewardProcess() {
    const DateTime currentDate = co_await ServerManager::ServerDate(getServerDateURL);
    // How far the server is ahead of this device. If the server says 12:00 and the device 11:50,
    // the offset is ten minutes, and the countdown adds it back to the device's clock.
    clockOffset = currentDate - DateTime::UtcNow();
    co_await Seconds(kOpeningDelay);

    // A copy of the pointer, so the old record outlives its replacement in SaveLastLogin and can
    // still tell a returning player from a new one.
    const std::shared_ptr<LastLoginData> last = DataManager::LocalData().lastLoginData;
    if (std::optional<LastLoginData> login = NextLogin(last.get(), currentDate)) {
        SaveLastLogin(std::move(*login));
        if (last) {
            TimeManager::Instance()->coinsAdObject->SetActive(true);
            ResetAds();
        }
    }
    // Asked even when the calendar did not advance, so a reward left unclaimed in an earlier run
    // comes up again.
    if (IsClaimDue()) Show();
}

void WeeklyRewardManager::SaveLastLogin(LastLoginData login) {
    Prefs().SetString("RefillAds", "");
    Prefs().SetString(PreferenceKeys::kCoinAds, "");
    // Has to read the date before the record is moved away below. IsClaimDue later compares the
    // two.
    Prefs().SetString(kClaimDueKey, login.lastLoginDate);
    // The mark left by the previous reward would otherwise make the new one look paid.
    Prefs().DeleteKey(kClaimPaidKey);
    NotificationSystem::Instance().SetLocalNotification("Daily Reward", "Your Daily Goal is ready! Play to claim it!",
                                                        std::chrono::duration<float>(kCalendarDay).count(),
                                                        "ico_viriruzoz", ENotificationType::DailyReward);
    DataManager::LocalData().lastLoginData = std::make_shared<LastLoginData>(std::move(login));
    ServerManager::SaveGame();
}

bool WeeklyRewardManager::IsClaimDue() const {
    const LastLoginData* login = DataManager::LocalData().lastLoginData.get();
    // A due date that differs from the record's belongs to another advance and gives no claim.
    if (!login || !Prefs().HasKey(kClaimDueKey) || Prefs().GetString(kClaimDueKey) != login->lastLoginDate)
        return false;
    // Days count from 1 and the enum from 0: day 5 becomes index 4, which pays 3 gems. The clamp
    // keeps a damaged save within the table.
    const auto today = static_cast<RewardDays>(std::clamp(login->daysInARow, 1, kCalendarDays) - 1);
    return !MarkedReward::IsPaid(kClaimPaidKey, RewardOf(today).currency);
}

void WeeklyRewardManager::Show() {
    const LastLoginData* login = DataManager::LocalData().lastLoginData.get();
    if (!login) return;
    // SetRewards and the countdown read this copy, so it must be taken before either runs.
    lastLoginInfo = *login;
    SetRewards();
    dailyRewardsRoot->SetActive(true);
    if (!IsClaimDue()) return ClaimTime();

    CancelCall("DisplayRemainingTime");
    nextRewardText->Object().SetActive(false);
    remainingTime->Object().SetActive(false);
    // While a reward is waiting, the claim button is offered in place of the close button.
    closeBtn->SetActive(false);
    claimButton->Object().SetActive(true);
}

void WeeklyRewardManager::SetRewards() {
    todaysRewardIndex = std::clamp(lastLoginInfo.daysInARow, 1, kCalendarDays) - 1;
    // Today's tile counts as done only once it is claimed. On day 5 that is 4 tiles while the
    // claim is due, and 4 + 1 = 5 afterwards.
    const int daysClaimed = todaysRewardIndex + !IsClaimDue();
    for (int index = 0; index < kCalendarDays; ++index) {
        DailyReward& tile = *dailyReward.at(index);
        tile.SetDay(index + 1);
        tile.SetReward(RewardOf(static_cast<RewardDays>(index)), index == todaysRewardIndex);
        // Comes after SetReward, which unlocks the done state again.
        if (index < daysClaimed) tile.SetDone();
    }
}

void WeeklyRewardManager::Claim() {
    // Checked again at the press, so a second press finds the reward paid and only shows the
    // countdown.
    if (IsClaimDue()) dailyReward.at(todaysRewardIndex)->ClaimReward(kClaimPaidKey);
    ClaimTime();
}

void WeeklyRewardManager::ClaimTime() {
    claimButton->Object().SetActive(false);
    closeBtn->SetActive(true);
    nextRewardText->Object().SetActive(true);
    remainingTime->Object().SetActive(true);
    // Drops a repeat that is still running, so opening the panel again does not stack a second
    // one.
    CancelCall("DisplayRemainingTime");
    CallRepeating("DisplayRemainingTime", 1, 1);
    // The first repeat comes only after a second, so the text is set now.
    DisplayRemainingTime();
}

void WeeklyRewardManager::DisplayRemainingTime() {
    const DateTime nextReward = DateTime::ParseOrLongAgo(lastLoginInfo.lastLoginDate) + kCalendarDay;
    const auto timeToNextReward =
        std::chrono::floor<std::chrono::seconds>(nextReward - (DateTime::UtcNow() + clockOffset));
    remainingTime->SetText(CountdownText(timeToNextReward));
    // Rounding down turns the last part of a second into 0, which ends the repeat. A hidden panel
    // ends it too, and Show starts it again through ClaimTime.
    if (timeToNextReward.count() <= 0 || !dailyRewardsRoot->IsActive()) CancelCall("DisplayRemainingTime");
}

}  // namespace ZurazUdez
