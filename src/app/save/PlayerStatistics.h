// The player's fifteen lifetime counters.
#pragma once

#include <array>

namespace ZurazUdez {

// The save stores these by name, through the layout in SaveFormat.cpp, while kStatisticCounters
// reaches them by index: entry 5 is totalCoins, entry 14 barrelsBroked. A new counter therefore
// needs a place in both, and in the table it must match its StatisticSlot.
struct PlayerStatistics {
    static constexpr int kStartingCoins = 100;

    int finishedRaces = 0;
    int wonRaces = 0;
    int cupsFinished = 0;
    int metersDriven = 0;
    int totalGems = 0;
    // The one counter that does not start at 0: a new player's reads 100.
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

// In the order of StatisticSlot.
inline constexpr std::array kStatisticCounters = {
    &PlayerStatistics::finishedRaces, &PlayerStatistics::wonRaces,        &PlayerStatistics::cupsFinished,
    &PlayerStatistics::metersDriven,  &PlayerStatistics::totalGems,       &PlayerStatistics::totalCoins,
    &PlayerStatistics::totalDrifts,   &PlayerStatistics::hitsByNPC,       &PlayerStatistics::hitsByPowerups,
    &PlayerStatistics::miniJumps,     &PlayerStatistics::longJumps,       &PlayerStatistics::passedFlags,
    &PlayerStatistics::specialCoins,  &PlayerStatistics::speedStripsused, &PlayerStatistics::barrelsBroked};

}  // namespace ZurazUdez
