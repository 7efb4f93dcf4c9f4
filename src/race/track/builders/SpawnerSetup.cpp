/*
 * Replaces the spawner's areas with new ones, each put in place by its own LoftWalker.
 * SpawnAndDistribute clears the old areas first and hands over the new list in one go when it is
 * complete.
 */
#include "race/track/builders/SpawnerSetup.h"

#include "engine/spline/LoftWalker.h"
#include "framework/spawning/Spawner.h"

namespace ZurazUdez {

const Registered<SpawnerSetup> registered;

void SpawnerSetup::Describe(Schema<SpawnerSetup>& schema) {
    schema.Field("spawnAreasCount", &SpawnerSetup::spawnAreasCount)
        .Required("spawnAreaPrefab", &SpawnerSetup::spawnAreaPrefab)
        .Required("trackLoft", &SpawnerSetup::trackLoft)
        .Field("trackLayer", &SpawnerSetup::trackLayer);
}

void SpawnerSetup::ClearSpawners() {
    Spawner& spawner = RequireComponent<Spawner>();
    for (SpawnArea* area : spawner.GetSpawnAreas()) {
        // A spawner that was given no area has made one on its own object.
        if (area && &area->Object() != &Object()) DestroyNow(&area->Object());
    }
    // The list would otherwise still refer to the objects just destroyed.
    spawner.SetSpawnAreas({});
}

void SpawnerSetup::SpawnAndDistribute() {
    ClearSpawners();
    std::vector<Ref<SpawnArea>> areas;
    for (int i = 0; i < spawnAreasCount; ++i) {
        areas.emplace_back(&Instantiate(*spawnAreaPrefab, &Object()));
        LoftWalker& walker = areas.back()->RequireComponent<LoftWalker>();
        walker.surfaceLoft = trackLoft;
        walker.surfaceLayer = trackLayer;
        // Four areas stand at 0, 0.25, 0.5 and 0.75; on a closed track a share of 1 would fall on
        // the first again.
        walker.alpha = static_cast<float>(i) / spawnAreasCount;
        // Comes after the loft, layer and share are set, since the placement depends on them.
        walker.UpdatePlacement();
    }
    RequireComponent<Spawner>().SetSpawnAreas(std::move(areas));
}

}  // namespace ZurazUdez
