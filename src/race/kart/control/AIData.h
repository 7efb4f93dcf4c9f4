// The two assets that make the rivals: "AI Data" tunes how they drive, and "AI Racers" lists their karts.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/content/Schema.h"

namespace ZurazUdez {

class RaceKart;

struct AIData {
    static void Describe(Schema<AIData>& schema);
    static AIData* Instance();

    // A rival's top speed over its template's.
    float AILevelMaxSpeedRatio = 1.25f;
    // The skill of each rival on the grid, 0..1.
    std::vector<float> AILevels;
    // The share of its speed that a rival gains behind the player and loses ahead, and the seconds that this takes.
    float rubberbandingAmount = 0;
    float rubberbandingFrequency = 10;
};

struct AIRacers {
    static void Describe(Schema<AIRacers>& schema);
    static AIRacers* Instance();

    // Templates, in the order of their drivers in MiniCharacters, from the one after the avatar.
    std::vector<Ref<RaceKart>> kartAI;
};

}  // namespace ZurazUdez
