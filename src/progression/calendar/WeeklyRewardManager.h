// The login calendar's popup. At each start of the menu it asks the backend for the date, and on a new day it opens
// and stays open until the reward has been claimed. The player can look at it again at any time.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/ui/controls/Button.h"
#include "progression/calendar/DailyReward.h"
#include "progression/calendar/LastLoginData.h"

namespace ZurazUdez {

class WeeklyRewardManager : public Component {
public:
    static void Describe(Schema<WeeklyRewardManager>& schema);

    // Nothing before the player's first day.
    void Show();
    bool IsOpen() const { return dailyRewardsRoot->IsActive(); }
    // Offers the way out, and counts down to the next reward.
    void ClaimTime();

private:
    void OnCreate() override { Call("DailyRewardProcess"); }

    Routine DailyRewardProcess();
    void SaveLastLogin(LastLoginData login);
    void SetRewards();
    bool IsClaimDue() const;
    void Claim();
    void DisplayRemainingTime();

    Ref<SceneObject> dailyRewardsRoot, closeBtn;
    Ref<Button> claimButton;
    std::vector<Ref<DailyReward>> dailyReward;
    Ref<Text> remainingTime, nextRewardText;
    std::string getServerDateURL = "api/cms/server-date";

    LastLoginData lastLoginInfo;
    int todaysRewardIndex = -1;
    // How far the backend's clock is ahead of this device's.
    DateTime::Span clockOffset{};
};

}  // namespace ZurazUdez
