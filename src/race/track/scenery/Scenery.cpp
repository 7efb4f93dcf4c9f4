/*
 * Builds a road's scenery in two independent batches, one for lanes and kerbs and one for the
 * rest. Each part adds its meshes to a batch, and Finish turns that into pieces.
 */
#include "race/track/scenery/Scenery.h"

#include "race/track/road/RoadStrips.h"
#include "race/track/scenery/Sweeps.h"
#include "race/track/theme/TrackTheme.h"

namespace ZurazUdez {

namespace {

void AddStrip(SceneryBatch& batch, const Road& road, RoadStrip strip, const Coat& coat, RoadKind along) {
    const RoadRule rule{.along = along};
    // Each unbroken run is added by itself, so a strip never bridges a stretch where the rule does
    // not hold.
    for (const std::vector<float>& run : batch.Runs([&](float at) { return Applies(rule, road, at, 1); })) {
        AddRoadStrip(batch.AlongRoad(run.front(), coat), road, run, strip, coat);
    }
}

}  // namespace

std::vector<SceneryPiece> BuildRoadPieces(const Road& road, const TrackTheme& theme) {
    SceneryBatch batch(road);
    AddStrip(batch, road, RoadStrip::Lanes, theme.road, RoadKind::Land);
    // Land and bridge lanes are laid separately, so that bridges can wear a deck coat of their
    // own.
    AddStrip(batch, road, RoadStrip::Lanes, theme.deck.value_or(theme.road), RoadKind::Bridge);
    AddStrip(batch, road, RoadStrip::Kerbs, theme.kerb, RoadKind::Any);
    return batch.Finish();
}

Surroundings BuildSurroundings(const Road& road, const TrackTheme& theme, uint64_t seed) {
    SceneryBatch batch(road);
    AddStrip(batch, road, RoadStrip::Verges, theme.verge, RoadKind::Land);
    for (const SweepRule& rule : theme.sweeps) AddSweep(batch, road, rule);
    for (const HorizonRing& ring : theme.horizon) AddHorizonRing(batch, ring);

    // Props flatten and shade the terrain, so its meshes are made after them.
    const RoadMap map(road);
    Terrain terrain(road, map, theme.ground, seed);
    PropPlacer placer(road, map, terrain, theme, batch, seed);
    // The theme's order is kept, as earlier props claim ground from later ones.
    for (const PropRule& rule : theme.props) placer.Place(rule);
    placer.LayCards();
    terrain.AddLand(batch);
    terrain.AddShoulders(batch);
    terrain.AddWater(batch);
    // The sights are copied out, since the placer ends with this function.
    return {batch.Finish(), placer.Sights()};
}

}  // namespace ZurazUdez
