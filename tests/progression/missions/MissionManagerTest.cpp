/*
 * Checks the list of missions and how the three active ones are filled and replaced. The active
 * ones are kept in the save by id, and each id's place is the slot it is shown in. Opening the
 * menu repairs the slots, and TryAssignNewMission then puts another mission into the slot of one
 * tile.
 */
#include "progression/missions/MissionManager.h"

#include <gmock/gmock.h>

#include <set>

#include "framework/localization/Localization.h"
#include "progression/missions/MissionObject.h"
#include "support/MenuTest.h"

namespace ZurazUdez {
namespace {

using Missions = MenuTest;

TEST_F(Missions, ThereIsOneOfEveryTypeWithItsTexts) {
    std::vector<MissionType> types;
    for (const auto& data : MissionManager::AllMissions()) {
        types.push_back(data->mission);
        EXPECT_TRUE(Localization::HasKey("MISSION_TITLE_" + data->id(), "MISSIONS")) << data->id();
        // The goal must appear in the text as a number, so a description with a fixed or forgotten
        // figure fails.
        EXPECT_THAT(data->Description(), testing::HasSubstr(std::to_string(data->goal))) << data->id();
    }
    EXPECT_THAT(types, testing::UnorderedElementsAreArray(EnumValues<MissionType>()));
}

TEST_F(Missions, ADrawnOneIsNeverActiveAlreadyAndStartsFromZero) {
    // The first id matches no mission and the third slot is missing. Both are filled, while
    // Races_Played keeps its progress slot in the middle.
    Save().activeMissionIDs = {"No longer a mission", "Races_Played"};
    OpenMenu();
    EXPECT_THAT(Save().activeMissionIDs, testing::ElementsAre("Coins", "Races_Played", "Barrels_Break"));

    MissionManager& manager = *FindComponent<MissionManager>();
    MissionObject& tile = *manager.Object().GetComponentInChildren<MissionObject>(Inactive::Include);
    std::set<std::string> seen;
    for (int draw = 0; draw < 200; ++draw) {
        // Every mission gets some progress before each draw, so one that is drawn without being
        // reset would show a count above zero.
        for (const MissionType type : EnumValues<MissionType>()) MissionManager::IncrementMission(type);
        // Copied before the draw, because the draw overwrites the tile's own slot. The mission
        // being replaced may not come straight back either.
        const std::vector<std::string> before = Save().activeMissionIDs;
        manager.TryAssignNewMission(tile, false);
        ASSERT_THAT(before, testing::Not(testing::Contains(tile.missionData->id())));
        ASSERT_EQ(tile.missionData->AmountCompleted(), 0);
        seen.insert(tile.missionData->id());
    }
    EXPECT_EQ(SaveOnDisk().activeMissionIDs[0], tile.missionData->id());
    // The other two slots keep their missions throughout, so those two can never be drawn. Every
    // other mission has to turn up within the 200 draws.
    EXPECT_EQ(seen.size(), MissionManager::AllMissions().size() - 2);
}

}  // namespace
}  // namespace ZurazUdez
