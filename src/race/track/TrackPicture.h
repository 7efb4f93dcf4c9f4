// The pictures of the tracks, photographed from their real roads and scenery when they are first shown.
// They are sprites: "Tracks/Track-Rio" is a postcard of the track, and "Tracks/Track-Rio-Variation2" shows one layout
// with its plan.
#pragma once

#include <optional>
#include <string>

#include "race/track/TrackIds.h"

namespace ZurazUdez {

std::string TrackPictureName(ETracks track, std::optional<ETrackVariation> variation = std::nullopt);

}  // namespace ZurazUdez
