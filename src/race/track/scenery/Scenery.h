// Dresses a road in a theme. The results are meshes and placements; no scene is needed.
#pragma once

#include "race/track/scenery/PropPlacer.h"

namespace ZurazUdez {

// The lanes and kerbs, which the minimap shows too.
std::vector<SceneryPiece> BuildRoadPieces(const Road& road, const TrackTheme& theme);

// Everything else, from the verges to the horizon.
struct Surroundings {
    std::vector<SceneryPiece> pieces;
    std::vector<Sight> sights;
};
Surroundings BuildSurroundings(const Road& road, const TrackTheme& theme, uint64_t seed);

}  // namespace ZurazUdez
