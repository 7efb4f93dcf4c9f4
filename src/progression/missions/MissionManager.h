// The missions. Every type is counted all the time, in every scene, whether or not it is one of the active three.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"
#include "progression/missions/MissionType.h"

namespace ZurazUdez {

struct MissionData;

class MissionManager : public Component {
public:
    // These two change the save in memory; the next step that saves writes them.
    static void IncrementMission(MissionType type);
    // Back to 0, unless the goal has been reached: a completed mission stays claimable.
    static void ResetMission(MissionType type);

    static const std::vector<std::shared_ptr<MissionData>>& AllMissions();
};

}  // namespace ZurazUdez
