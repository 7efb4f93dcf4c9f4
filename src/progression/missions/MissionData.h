// One mission, as it is authored under Missions/: what it counts, how many it takes, and what it pays.
#pragma once

#include "app/wallet/Reward.h"
#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"
#include "engine/render/Sprite.h"
#include "progression/missions/MissionType.h"

namespace ZurazUdez {

struct MissionData {
    static void Describe(Schema<MissionData>& schema);

    // The key of its counter in the save.
    std::string id() const { return std::string(EnumName(mission)); }
    // In the current language.
    std::string Title() const;
    std::string Description() const;
    int AmountCompleted() const;
    bool IsCompleted() const { return AmountCompleted() >= goal; }

    MissionType mission{};
    int goal = 1;
    CurrencyType rewardType = CurrencyType::Coins;
    int rewardAmount = 0;
    std::shared_ptr<const Sprite> icon;
};

}  // namespace ZurazUdez
