/*
 * Describes and fetches the two assets behind the rivals, each looked up by its name.
 */
#include "race/kart/control/AIData.h"

#include "race/kart/RaceKart.h"

namespace ZurazUdez {

const Registered<AIData, AIRacers> registered;

void AIData::Describe(Schema<AIData>& schema) {
    // Rivals read AILevels by their index, so the list needs an entry for each of them: the fourth
    // rival reads AILevels.at(3), which throws on a list of three.
    schema.Field("AILevelMaxSpeedRatio", &AIData::AILevelMaxSpeedRatio)
        .Required("AILevels", &AIData::AILevels)
        .Field("rubberbandingAmount", &AIData::rubberbandingAmount)
        .Field("rubberbandingFrequency", &AIData::rubberbandingFrequency);
}

AIData* AIData::Instance() {
    return Resources::Only<AIData>("AI Data", "No AI data found!.");
}

void AIRacers::Describe(Schema<AIRacers>& schema) {
    schema.Required("kartAI", &AIRacers::kartAI);
}

AIRacers* AIRacers::Instance() {
    return Resources::Only<AIRacers>("AI Racers", "No AIRacers found!.");
}

}  // namespace ZurazUdez
