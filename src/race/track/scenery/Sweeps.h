// The scenery that is lofted: a theme's sweeps along the road, and the rings round the horizon.
#pragma once

#include "race/track/scenery/SceneryBatch.h"

namespace ZurazUdez {

// Whether a rule holds at that distance, on the left (-1) or right (1).
bool Applies(const RoadRule& rule, const Road& road, float distance, float side);

void AddSweep(SceneryBatch& batch, const Road& road, const SweepRule& rule);
void AddHorizonRing(SceneryBatch& batch, const HorizonRing& ring);

}  // namespace ZurazUdez
