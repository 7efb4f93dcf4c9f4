// A grid of spawn places that are dropped onto the road: a row of item boxes.
#pragma once

#include "framework/spawning/SpawnAreas.h"

namespace ZurazUdez {

class TrackGridSpawnArea : public GridSpawnArea {
public:
    static void Describe(Schema<TrackGridSpawnArea>& schema);

    // Above the road, along its normal.
    float groundOffset = 0;

protected:
    std::vector<SpawnPose> InitializePoses() override;
};

}  // namespace ZurazUdez
