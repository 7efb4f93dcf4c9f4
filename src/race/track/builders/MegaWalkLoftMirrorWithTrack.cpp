/*
 * Sets the walker's turn outright instead of adding to it, so repeated calls with the same state
 * change nothing.
 */
#include "race/track/builders/MegaWalkLoftMirrorWithTrack.h"

#include "engine/spline/LoftWalker.h"

namespace ZurazUdez {

const Registered<MegaWalkLoftMirrorWithTrack> registered;

void MegaWalkLoftMirrorWithTrack::SetReversed(bool reversed) {
    LoftWalker& walker = RequireComponent<LoftWalker>();
    walker.rotate = {0, reversed ? 180 : 0, 0};
    walker.UpdatePlacement();
}

}  // namespace ZurazUdez
