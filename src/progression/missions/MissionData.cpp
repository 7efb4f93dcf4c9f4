#include "progression/missions/MissionData.h"

#include "app/save/DataManager.h"

namespace ZurazUdez {

const Registered<MissionData> registered;

void MissionData::Describe(Schema<MissionData>& schema) {
    schema.Required("mission", &MissionData::mission)
        .Required("goal", &MissionData::goal)
        .Field("rewardType", &MissionData::rewardType)
        .Required("rewardAmount", &MissionData::rewardAmount);
}

int MissionData::AmountCompleted() const {
    return DataManager::LocalData().missionProgress.GetOr(EnumName(mission));
}

}  // namespace ZurazUdez
