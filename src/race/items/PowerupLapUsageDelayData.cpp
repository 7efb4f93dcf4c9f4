/*
 * Picks a row of delays by lap and rank from one shared asset, and draws a random wait between
 * that row's limits.
 */
#include "race/items/PowerupLapUsageDelayData.h"

#include "engine/math/Random.h"

namespace ZurazUdez {

const Registered<PowerupLapUsageDelayData> registered;

void RandomDelay::Describe(Schema<RandomDelay>& schema) {
    schema.Required("min", &RandomDelay::min).Required("max", &RandomDelay::max);
}

float RandomDelay::GetRandom() const {
    return Random().Float(min, max);
}

void PowerupLapUsageDelayData::Describe(Schema<PowerupLapUsageDelayData>& schema) {
    schema.Required("lap1", &PowerupLapUsageDelayData::lap1)
        .Required("lap2", &PowerupLapUsageDelayData::lap2)
        .Required("lap3", &PowerupLapUsageDelayData::lap3)
        .AfterLoad([](const PowerupLapUsageDelayData& data) {
            // GetDelay clamps the rank to size - 1, which would be -1 for an empty list, so such
            // an asset is refused on loading.
            if (data.lap1.empty() || data.lap2.empty() || data.lap3.empty()) {
                throw std::runtime_error("each lap needs a delay");
            }
        });
}

const PowerupLapUsageDelayData* PowerupLapUsageDelayData::Instance() {
    return Resources::Only<PowerupLapUsageDelayData>("PhotonPrefabs/Powerups/Powerup Lap Usage Delay Data",
                                                     "No Powerup Lap Usage Delay Data found!.");
}

float PowerupLapUsageDelayData::GetDelay(int lap, int rank) {
    const PowerupLapUsageDelayData* data = Instance();
    if (!data) return kInfinity;
    // Completed laps are counted from 0, so 1 selects lap2, and 2 or more share lap3.
    const std::vector<RandomDelay>& delays = lap <= 0 ? data->lap1 : lap == 1 ? data->lap2 : data->lap3;
    // Ranks past the end take the last row: with 4 rows, rank 6 reads row 3, and a negative rank
    // reads row 0.
    return delays[std::clamp<int>(rank, 0, std::ssize(delays) - 1)].GetRandom();
}

}  // namespace ZurazUdez
