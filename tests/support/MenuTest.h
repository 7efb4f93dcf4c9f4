// The fixture for tests in the real main menu, offline, with a player who has finished the tutorial.
#pragma once

#include "app/SceneNames.h"
#include "app/save/DataManager.h"
#include "modes/cups/CupSystem.h"
#include "modes/results/RaceSettlement.h"
#include "progression/hub/LevelManager.h"
#include "progression/hub/Levels.h"
#include "race/flow/TrackData.h"
#include "race/flow/TutorialSteps.h"
#include "support/EngineTest.h"

namespace ZurazUdez {

class MenuTest : public EngineTest {
protected:
    MenuTest() { Save().FTUE_Progress = kTutorialDone; }

    static SaveGame& Save() { return DataManager::LocalData(); }
    static SaveGame& SaveOnDisk() { return DataManager::LoadData(); }
    static LevelManager& Hub() { return *LevelManager::Instance(); }

    // With the save as it is in memory. It returns when the loading overlay has lifted.
    void OpenMenu() {
        DataManager::SaveLocal();
        const Ref<CupSystem> last = CupSystem::Existing();
        Scenes::Load(kMainMenuScene);
        ASSERT_TRUE(RunUntil([&] { return !last && CupSystem::Existing() && CupSystem::Existing()->IsReady(); }));
        RunFrames(2);
    }

    // Leaves the ticket of a finished race for the next OpenMenu, paid as the race's finish pays it.
    static TrackData& FinishRace(std::string_view cupID, int trackIndex, int goldBarrels, int bonusScore) {
        TrackData& ticket = TrackData::Issue();
        ticket.cupID = cupID;
        ticket.trackIndex = trackIndex;
        ticket.raceStats = std::make_shared<RaceStats>();
        ticket.raceStats->goldBarrels = goldBarrels;
        ticket.raceStats->bonusScore = bonusScore;
        ticket.raceStats->globalStatistics[static_cast<size_t>(StatisticSlot::FinishedRaces)] = 1;
        SettleFinishedRace(*ticket.raceStats, &ticket, false);
        return ticket;
    }
};

}  // namespace ZurazUdez
