#include "progression/missions/MissionManager.h"

#include "app/save/DataManager.h"
#include "progression/missions/MissionData.h"

namespace ZurazUdez {
namespace {

struct LoadedMissions {
    LoadedMissions() {
        if (allMissions.empty()) Log::Error("No Mission Data found!");
    }

    std::vector<std::shared_ptr<MissionData>> allMissions = Resources::LoadAll<MissionData>("Missions");
};

int& CounterOf(MissionType type) {
    return DataManager::LocalData().missionProgress[std::string(EnumName(type))];
}

}  // namespace

void MissionManager::IncrementMission(MissionType type) {
    int& counter = CounterOf(type);
    if (counter < std::numeric_limits<int>::max()) ++counter;
}

void MissionManager::ResetMission(MissionType type) {
    const auto found = std::ranges::find_if(AllMissions(), [&](const auto& data) { return data->mission == type; });
    if (found == AllMissions().end() || !(*found)->IsCompleted()) CounterOf(type) = 0;
}

const std::vector<std::shared_ptr<MissionData>>& MissionManager::AllMissions() {
    return Shared<LoadedMissions>().allMissions;
}

}  // namespace ZurazUdez
