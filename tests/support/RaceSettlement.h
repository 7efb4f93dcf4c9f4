// What the journeys that close the game after a race use: a race driven to its finish, the way on from there to the
// menu with the game closed at a chosen moment, and what the save must then hold.
#pragma once

#include <gtest/gtest.h>

#include "app/save/DataManager.h"
#include "drive/Driver.h"
#include "engine/scene/Scenes.h"
#include "modes/cups/CupData.h"
#include "progression/championship/ChampionshipRules.h"
#include "progression/packs/TimeRecords.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RaceStats.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez::Drive {

// What a race was expected to leave in the save, taken before it starts and completed at its finish.
struct Expected {
    void Take() {
        const SaveGame& save = DataManager::LocalData();
        coins = save.coins;
        level = *save.levelData;
        statistics = *save.playerStatistics;
        packs = save.cardPackTimers->PackCount();
    }

    // The race's own score sheet, once the finish has scored it.
    void AddRace(const TrackData& ticket, const RaceStats& race) {
        cupID = ticket.cupID;
        trackIndex = ticket.trackIndex;
        barrels = race.goldBarrels;
        score = race.bonusScore;
        seconds = race.time;
        coins += race.coins;
        raceStatistics = race.globalStatistics;
        xp = std::abs(race.bonusScore);
        if (race.settled.levelUp) {
            coins += race.settled.levelUp->coins;
            raceStatistics[static_cast<size_t>(StatisticSlot::TotalCoins)] += race.settled.levelUp->coins;
        }
        crossesLevel = level.playerXP + xp >= level.XPNextLevel();
        EXPECT_EQ(race.settled.levelUp.has_value(), crossesLevel);
    }

    void Check(const SaveGame& save) const {
        EXPECT_EQ(save.coins, coins);
        EXPECT_EQ(save.levelData->playerXP, level.playerXP + xp);
        EXPECT_EQ(save.levelData->playerLevel, level.playerLevel + (crossesLevel ? 1 : 0));
        EXPECT_EQ(save.cardPackTimers->PackCount(), packs + (crossesLevel ? 1 : 0));
        for (size_t slot = 0; slot < kStatisticCounters.size(); ++slot) {
            if (kStatisticCounters[slot] == &PlayerStatistics::cupsFinished) continue;
            EXPECT_EQ(save.playerStatistics.get()->*kStatisticCounters[slot],
                      statistics.*kStatisticCounters[slot] + raceStatistics[slot])
                << "statistic " << slot;
        }
        if (cupID == kWeekdayCupID) EXPECT_TRUE(save.wSC_PlayerEntry->requirements.at(trackIndex - 1).raced);
        if (cupID == kWeekendCupID) {
            const WSC_Requirements& day =
                save.wSC_PlayerEntry->requirements.at(Championship::IndexOf(static_cast<DayOfWeek>(trackIndex)));
            EXPECT_TRUE(day.raced);
            EXPECT_EQ(day.time, Championship::Milliseconds(seconds) / 1000.0);
        }
        if (!ParseEnum<ECups>(cupID)) return;
        const TracksStatus before = TrackOf(level, cupID, trackIndex),
                           track = TrackOf(*save.levelData, cupID, trackIndex);
        EXPECT_TRUE(track.played);
        EXPECT_EQ(track.goldBarrels, std::max(before.goldBarrels, barrels));
        EXPECT_EQ(track.bestScore, std::max(before.bestScore, score));
    }

    static TracksStatus TrackOf(PlayerLevelData level, std::string_view cupID, int index) {
        const CupsPlayed* cup = level.FindCup(cupID);
        return cup ? cup->tracks.at(index) : TracksStatus{};
    }

    int coins = 0, packs = 0, xp = 0, barrels = 0, score = 0, trackIndex = 0;
    // A weekend race's: it is the day's first run.
    float seconds = 0;
    bool crossesLevel = false;
    std::string cupID;
    PlayerLevelData level;
    PlayerStatistics statistics;
    RaceStats::Statistics raceStatistics{};
};

// Drives the race that has just been launched on autopilot, and stops at the frame of its finish.
inline const RaceStats& DriveToTheFinish(Driver& driver) {
    driver.Until([] { return !!RaceManager::Current(); }, "the race");
    driver.SetAutopilot(true);
    driver.Until([] { return RaceManager::Current() && RaceManager::Current()->IsGameFinished(); }, "the finish", 400);
    driver.SetAutopilot(false);
    return RaceManager::Current()->RaceStats();
}

// The sweeps close the game at every half second from the finish until the menu has come to rest, and share those
// moments among several tests: each takes every Nth one and goes on until the menu was at rest, so that the shares
// together take every moment up to it. Far beyond the way to the menu, a sweep gives up.
constexpr float kQuitStep = 0.5f, kNoRestAfter = 60;

// Plays on from the finish as a player in a hurry does, through the results and the loading to the menu, and closes the
// game `quitAfter` seconds after the finish. False when the menu had long been at rest by then.
inline bool PlayOnAndQuit(Driver& driver, float quitAfter) {
    constexpr float kMenuAtRest = 4;
    float inMenu = 0;
    for (float played = 0; played < quitAfter; played += kQuitStep) {
        if (driver.CanReach("Continue")) driver.Tap("Continue");
        driver.Wait(kQuitStep);
        inMenu = Scenes::ActiveName() == "Main Menu" ? inMenu + kQuitStep : 0;
    }
    driver.Restart();
    return inMenu < kMenuAtRest;
}

}  // namespace ZurazUdez::Drive
