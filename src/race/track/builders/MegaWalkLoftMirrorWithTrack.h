// Turns the loft walker beside it about when the track is reversed: the grid, speed pads and ramps carry one.
#pragma once

#include "engine/scene/Component.h"

namespace ZurazUdez {

class MegaWalkLoftMirrorWithTrack : public Component {
public:
    void SetReversed(bool reversed);
};

}  // namespace ZurazUdez
