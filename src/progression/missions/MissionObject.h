// The tile of one active mission: its progress, and the buttons to claim it or to swap it for another.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "progression/missions/MissionData.h"

namespace ZurazUdez {

class MissionManager;

class MissionObject : public Component {
public:
    static void Describe(Schema<MissionObject>& schema);

    void Setup(std::shared_ptr<const MissionData> data);
    void UpdateStatus();
    void ChangeMission();
    void Claim();

    std::shared_ptr<const MissionData> missionData;
    Ref<MissionManager> missionManager;

private:
    Ref<Text> missionName, missionDescriptionText, rewardText, progress;
    Ref<Image> missionIcon, missionReward, progressBar;
    Ref<Button> claimButton, changeButton;
    Ref<SceneObject> completedGlow;
    // Coins, then gems.
    std::vector<std::shared_ptr<const Sprite>> rewardSprites;
};

}  // namespace ZurazUdez
