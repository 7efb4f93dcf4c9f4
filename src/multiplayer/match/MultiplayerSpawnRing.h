// The circle on which a match's karts start, evenly spaced. It lies at the origin, a kart's ride height above the
// floor.
#pragma once

#include "framework/spawning/SpawnArea.h"

namespace ZurazUdez::MultiPlayer {

class MultiplayerSpawnRing : public OptimizedGameObject {
public:
    static void Describe(Schema<MultiplayerSpawnRing>& schema);

    SpawnPose GetSpawnPose(int index, int count) const;

private:
    float radius = 200;
};

}  // namespace ZurazUdez::MultiPlayer
