// The player's fifteen lifetime counters.
#pragma once

namespace ZurazUdez {

struct PlayerStatistics {
    static constexpr int kStartingCoins = 100;

    int finishedRaces = 0;
    int wonRaces = 0;
    int cupsFinished = 0;
    int metersDriven = 0;
    int totalGems = 0;
    int totalCoins = kStartingCoins;
    int totalDrifts = 0;
    int hitsByNPC = 0;
    int hitsByPowerups = 0;
    int miniJumps = 0;
    int longJumps = 0;
    int passedFlags = 0;
    int specialCoins = 0;
    int speedStripsused = 0;
    int barrelsBroked = 0;
};

}  // namespace ZurazUdez
