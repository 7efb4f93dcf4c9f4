// Gives the spawner beside it areas at even steps round the track. The clocks are laid out so.
#pragma once

#include "engine/spline/Loft.h"
#include "framework/spawning/SpawnArea.h"

namespace ZurazUdez {

class SpawnerSetup : public Component {
public:
    static void Describe(Schema<SpawnerSetup>& schema);

    void SpawnAndDistribute();
    // Destroys the objects of the spawner's areas.
    void ClearSpawners();

    int spawnAreasCount = 0;
    // It carries a LoftWalker.
    Ref<SpawnArea> spawnAreaPrefab;
    Ref<Loft> trackLoft;
    int trackLayer = 0;
};

}  // namespace ZurazUdez
