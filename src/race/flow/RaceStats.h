// The score sheet of one race. It counts what the player does from the event bus, and at the finish turns that into
// the bonus score and the gold barrels. The ticket then carries it to the results screen and the menus.
#pragma once

#include "engine/scene/Component.h"
#include "race/flow/RaceMode.h"
#include "race/flow/SettledRace.h"

namespace ZurazUdez {

class RaceHUDPanel;

// The slots of `globalStatistics`, in the order of the fields of PlayerStatistics.
enum class StatisticSlot {
    FinishedRaces,
    WonRaces,
    CupsFinished,
    MetersDriven,
    TotalGems,
    TotalCoins,
    TotalDrifts,
    HitsByNPC,
    HitsByPowerups,
    MiniJumps,
    LongJumps,
    PassedFlags,
    SpecialCoins,
    SpeedStripsUsed,
    BarrelsBroked,
};

class RaceStats : public Referable {
public:
    using Statistics = std::array<int, 15>;

    void SubscribeEventListeners();
    void UnSubscribeEventListeners();

    bool Won() const { return place == 1; }
    void SetMetersDriven() { Statistic(StatisticSlot::MetersDriven) = totalMeters; }
    // Scores the race, counts it for the missions and pays all that it has earned. `place` must be set.
    void CalculateGoldBarrels();
    void PrintStats() const;

    // From 1.
    int place = 6;
    // Seconds. The timer is the race clock as the HUD last showed it: time left in a time attack, else time used.
    float time = 0, timer = 0, timeLimit = 0;
    std::vector<float> timePerLap;
    std::string trackName, cupID;
    ERaceMode raceMode = ERaceMode::WinTheRace;

    int collectedItems = 0, coins = 0, specialCoins = 0, flagsCount = 0;
    int maxSpecialCoins = 0, maxFlags = 0;
    int drifts = 0, hits = 0, enemyHits = 0, shortJumps = 0, longJumps = 0, totalMeters = 0;

    // 0..3.
    int goldBarrels = 0;
    // Also the XP that the race earns.
    int bonusScore = 0;
    // A time trial beat the personal best.
    bool timeRecord = false;
    // What this race adds to the player's lifetime counters.
    Statistics globalStatistics{};
    // It has been scored, and counts nothing more.
    bool finished = false;
    // What the finish paid for it.
    SettledRace settled;

private:
    template <class Action>
    void ForEachListener(Action action);
    int& Statistic(StatisticSlot slot) { return globalStatistics[static_cast<size_t>(slot)]; }
    void Count(int& counter, StatisticSlot slot, int amount = 1);

    void OnCoin(int value);
    void OnSpecialCoin(int count);
    void OnFlag(int count);
    void OnDrift();
    void OnHit();
    void OnEnemyHit();
    void OnShortJump();
    void OnLongJump();
    void OnBarrel() { ++Statistic(StatisticSlot::BarrelsBroked); }
    // The boost raises it once for each crossing, as it steps the strip missions.
    void OnSpeedStrip() { ++Statistic(StatisticSlot::SpeedStripsUsed); }

    // Nothing while the HUD is hidden.
    ZurazUdez::RaceHUDPanel* RaceHUDPanel();

    Ref<ZurazUdez::RaceHUDPanel> _RaceHUDPanel;
};

}  // namespace ZurazUdez
