/*
 * Draws one active mission and passes its buttons' actions on. Setup binds a mission and is called
 * again on the same tile whenever the manager replaces it, while UpdateStatus redraws just what
 * depends on language and progress. A claim pays the reward, counts it, shows it, and then has the
 * manager put the next mission in this tile.
 */
#include "progression/missions/MissionObject.h"

#include "app/backend/ServerManager.h"
#include "app/wallet/EconomyManager.h"
#include "progression/hub/LevelManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/upgrades/UpgradeManager.h"

namespace ZurazUdez {

const Registered<MissionObject> registered;

void MissionObject::Describe(Schema<MissionObject>& schema) {
    schema.Required("missionName", &MissionObject::missionName)
        .Required("missionDescriptionText", &MissionObject::missionDescriptionText)
        .Required("rewardText", &MissionObject::rewardText)
        .Required("missionIcon", &MissionObject::missionIcon)
        .Required("missionReward", &MissionObject::missionReward)
        .Required("progress", &MissionObject::progress)
        .Required("progressBar", &MissionObject::progressBar)
        .Required("claimButton", &MissionObject::claimButton)
        .Required("changeButton", &MissionObject::changeButton)
        .Required("completedGlow", &MissionObject::completedGlow)
        .Required("rewardSprites", &MissionObject::rewardSprites);
    schema.Method("ChangeMission", &MissionObject::ChangeMission).Method("Claim", &MissionObject::Claim);
}

void MissionObject::Setup(std::shared_ptr<const MissionData> data) {
    missionData = std::move(data);
    rewardText->SetText(fmt::format("X{}", missionData->rewardAmount));
    missionIcon->SetSprite(missionData->icon);
    // The comparison serves as the index: false is 0 for coins and true is 1 for gems.
    missionReward->SetSprite(rewardSprites.at(missionData->rewardType == CurrencyType::Hard_Currency));
    UpdateStatus();
}

void MissionObject::UpdateStatus() {
    const MissionData& mission = *missionData;
    missionName->SetText(mission.Title());
    missionDescriptionText->SetText(mission.Description());
    // Counting goes on past the goal, so the text is capped: 7 counted for a goal of 5 reads
    // "5/5".
    progress->SetText(fmt::format("{}/{}", std::min(mission.AmountCompleted(), mission.goal), mission.goal));
    // Both sides are cast because integer division would keep the bar empty until the goal.
    progressBar->SetFillAmount(static_cast<float>(mission.AmountCompleted()) / static_cast<float>(mission.goal));
    claimButton->Object().SetActive(mission.IsCompleted());
    completedGlow->SetActive(mission.IsCompleted());
    changeButton->Object().SetActive(!mission.IsCompleted());
}

void MissionObject::ChangeMission() {
    missionManager->TryAssignNewMission(*this, true);
}

void MissionObject::Claim() {
    const MissionData& mission = *missionData;
    // The button is hidden until the goal is met, but a call that comes anyway must not pay.
    if (!mission.IsCompleted()) return Log::Error("You shouldn't be able to claim an uncompleted mission...");
    // The reward and the next mission in its place are saved together, so that the reward is not taken twice.
    const ServerManager::SavedTogether together;
    EconomyManager::AddCurrency(mission.rewardType, mission.rewardAmount, "Mission " + mission.id() + " Completed");
    LevelManager::CountReward({mission.rewardAmount, mission.rewardType});
    UpgradeManager::Instance()->RewardCurrency(mission.rewardType, mission.rewardAmount, true);
    // Passing false skips the confirmation, so the swap happens within this call. Setup then
    // rebinds missionData, while the reference above still names the claimed mission, so nothing
    // after this line should use it.
    missionManager->TryAssignNewMission(*this, false);
}

}  // namespace ZurazUdez
