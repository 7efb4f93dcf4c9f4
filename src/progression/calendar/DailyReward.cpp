/*
 * Fills in one calendar tile and pays out its reward. The owner calls SetDay and SetReward first,
 * then SetDone for a day already claimed. ClaimReward pays what SetReward last stored, so it
 * relies on that call.
 */
#include "progression/calendar/DailyReward.h"

#include "app/analytics/AnalyticsManager.h"
#include "app/wallet/MarkedReward.h"
#include "framework/localization/Localization.h"
#include "progression/hub/LevelManager.h"
#include "progression/upgrades/UpgradeManager.h"

namespace ZurazUdez {

const Registered<DailyReward> registered;

void DailyReward::Describe(Schema<DailyReward>& schema) {
    schema.Required("day", &DailyReward::day)
        .Required("rewardText", &DailyReward::rewardText)
        .Required("rewardIcon", &DailyReward::rewardIcon)
        .Required("rewardObj", &DailyReward::rewardObj)
        .Required("doneObj", &DailyReward::doneObj)
        .Required("availableBox", &DailyReward::availableBox)
        .Required("coinSprite", &DailyReward::coinSprite)
        .Required("gemSprite", &DailyReward::gemSprite);
}

void DailyReward::SetDay(int newDay) {
    day->SetText(fmt::format("{} {}", Localization::GetLocalizedString("DAILYREWARDS_DAY", "DAILY_REWARDS"), newDay));
}

void DailyReward::SetReward(Reward newReward, bool isToday) {
    reward = newReward;
    rewardText->SetNumber(reward.quantity);
    // Any currency other than coins gets the gem picture.
    rewardIcon->SetSprite(reward.currency == CurrencyType::Coins ? coinSprite : gemSprite);
    availableBox->SetActive(isToday);
    // Puts the tile back to unclaimed, so SetDone has to come after SetReward, not before.
    SetLocked();
}

// Shows exactly one of the two objects, the done mark or the reward.
void DailyReward::ShowDone(bool isDone) {
    doneObj->SetActive(isDone);
    rewardObj->SetActive(!isDone);
}

// Does not ask here whether the key is already marked; WeeklyRewardManager::Claim checks that
// beforehand. The first event sends the tile's label as it is shown, so SetDay must have run.
void DailyReward::ClaimReward(std::string_view paidKey) {
    AnalyticsManager::ReportAnalyticsEvent_General(EAnalyticsEvent_General::DR_Daily_Days,
                                                   {{"dayClaimed", day->GetText()}});
    AnalyticsManager::ReportAnalyticsEvent_General(EAnalyticsEvent_General::DR_Daily_Rewards,
                                                   {{"reward", std::string(EnumName(reward.currency))}});
    MarkedReward::Pay(paidKey, reward, "Daily Reward");
    SetDone();
    UpgradeManager::Instance()->RewardCurrency(reward.currency, reward.quantity, true);
}

}  // namespace ZurazUdez
