// The road as seen from above, for whatever is laid out around it: how far a point is from the barriers, how high
// the road runs there, and whether the point lies inside the lap.
#pragma once

#include "race/track/road/Road.h"

namespace ZurazUdez {

class RoadMap {
public:
    struct Surroundings {
        float gap = 0;            // beyond the nearest barrier; negative on the road
        float landGap = 0;        // the same, leaving bridges out
        float distance = 0;       // of the nearest place on the road
        float barrierHeight = 0;  // of the nearest barrier's foot
        float roadHeight = 0;     // of all barriers around, weighted by nearness, so that it has no steps
        bool inside = false;
    };

    explicit RoadMap(const Road& road);

    Surroundings At(Vec3 point) const;
    const Bounds& Extent() const { return extent; }

private:
    struct Post {
        Vec3 center, right;
        float barrier, distance;
        bool bridge;
    };

    std::vector<Post> posts;
    Bounds extent;
    float insideSide;
};

}  // namespace ZurazUdez
