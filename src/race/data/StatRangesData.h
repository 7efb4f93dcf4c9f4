// "Stat Ranges Data": what stat points come to on the road.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"

namespace ZurazUdez {

struct StatRangesData {
    static void Describe(Schema<StatRangesData>& schema);
    static StatRangesData* Instance();

    // The top speed, in units a second.
    float GetVelocity(float points) const { return Lerp(slowestVelocity, fastestVelocity, points / maxStatPoints); }
    // The smooth times of the throttle and of the heading, in seconds.
    float GetAcceleration(float points) const {
        return Lerp(slowestAcceleration, fastestAcceleration, points / maxStatPoints);
    }
    float GetHandling(float points) const { return Lerp(slowestHandling, fastestHandling, points / maxStatPoints); }

    int maxStatPoints = 10;
    float slowestVelocity = 40, fastestVelocity = 50;
    float slowestAcceleration = 2, fastestAcceleration = 1;
    float slowestHandling = 0.09f, fastestHandling = 0.18f;
};

}  // namespace ZurazUdez
