// The meshes that lie on the road's own plane. What is drawn and what is driven on are cut alike, so that wheels,
// shadows and skid marks meet the surface that is seen.
#pragma once

#include <span>

#include "race/track/road/Road.h"
#include "race/track/theme/Coat.h"

namespace ZurazUdez {

enum class RoadStrip { Lanes, Kerbs, Verges };

// Between the given cuts of the road.
void AddRoadStrip(Mesh& mesh, const Road& road, std::span<const float> cuts, RoadStrip strip, const Coat& coat = {});

// All that karts drive on, as one mesh: a kart that left one collider for the next would count as airborne.
Mesh RoadSurface(const Road& road);
// Both barriers, higher than any jump.
Mesh RoadWalls(const Road& road);
// A sheet at the height of a kart's hubs over one verge (side -1 or 1), which a kart touches once it has left the kerb.
Mesh VergeSheet(const Road& road, float from, float to, float side);

// The repeats of a coat up to a distance. They come out whole after a lap, which so has no seam.
float RepeatsAlong(const Road& road, const Coat& coat, float distance);

}  // namespace ZurazUdez
