// Where across the road a good player wants to be: on the inside of bends, over what is worth having, clear of harm.
#pragma once

#include "drive/autopilot/RoadView.h"

namespace ZurazUdez::Drive {

struct Lane {
    // Of the middle of the road.
    float right = 0;
    // Something lies ahead that must not be missed, or not be touched, so this is no time to drift.
    bool needsCare = false;
};

// With `keepsItem`, item barrels are not worth having.
Lane ChooseLane(const RoadView& road, bool keepsItem);

}  // namespace ZurazUdez::Drive
