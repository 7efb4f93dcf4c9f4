/*
 * Binds the stat ranges to their authored names and finds the single entry, whose getters
 * interpolate by points over maxStatPoints: with the defaults, 5 of 10 points give a top speed of
 * 45.
 */
#include "race/data/StatRangesData.h"

namespace ZurazUdez {

namespace {
const Registered<StatRangesData> registered;
}

void StatRangesData::Describe(Schema<StatRangesData>& schema) {
    using Data = StatRangesData;
    schema.Field("maxStatPoints", &Data::maxStatPoints);
    schema.Field("slowestVelocity", &Data::slowestVelocity).Field("fastestVelocity", &Data::fastestVelocity);
    schema.Field("slowestAcceleration", &Data::slowestAcceleration);
    schema.Field("fastestAcceleration", &Data::fastestAcceleration);
    schema.Field("slowestHandling", &Data::slowestHandling).Field("fastestHandling", &Data::fastestHandling);
}

StatRangesData* StatRangesData::Instance() {
    return Resources::Only<StatRangesData>("Stat Ranges Data", "No Stat Ranges Data found!.");
}

}  // namespace ZurazUdez
