// How long a rival waits between two uses of items, by its lap and its rank.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"

namespace ZurazUdez {

// In seconds.
struct RandomDelay {
    static void Describe(Schema<RandomDelay>& schema);

    float GetRandom() const;

    float min = 0, max = 0;
};

class PowerupLapUsageDelayData {
public:
    static void Describe(Schema<PowerupLapUsageDelayData>& schema);
    static const PowerupLapUsageDelayData* Instance();

    // By completed laps, and drawn anew on each call. Endless when the asset is missing.
    static float GetDelay(int lap, int rank);

private:
    // The leader's first.
    std::vector<RandomDelay> lap1, lap2, lap3;
};

}  // namespace ZurazUdez
