/*
 * Checks how the race loader turns a choice of race, team and progress into the ticket that the
 * race reads. Tests first shape the save, then launch through a fixed set of arguments and inspect
 * the resulting ticket. The formulas for lap target and clock bonus are tested apart, without the
 * engine.
 */
#include "modes/launch/RaceTargets.h"
#include "race/data/TeamComponents.h"
#include "support/RaceTest.h"

namespace ZurazUdez {
namespace {

class RaceLoaderTest : public EngineTest {
protected:
    // Only route and variation differ between calls, so differences between two tickets come from
    // those alone. The result refers to the ticket in the scene and is not a copy.
    static TrackData& Launch(QuickMode route, ETrackVariation variation = ETrackVariation::Original) {
        RaceLoader::Instance()->SetupRace(route, ETracks::Feria, variation, ERaceMode::Mirror, false, 55, 15, 0.7f,
                                          "CupB", 2);
        return *TrackData::Find();
    }

    // The entry gives base and upgrade as one sum, so the base is taken off to leave the upgrade.
    static int VelocityUpgrades(const TeamComponentData& entry) {
        return entry.GetUpgradeInformationByType(EStat::Velocity) - entry.baseVelocity;
    }
};

TEST_F(RaceLoaderTest, EachRouteWritesItsOwnFieldsIntoTheOneTicket) {
    // These checks come before the second launch, as there is only one ticket and the next route
    // writes its own values.
    const TrackData& campaign = Launch(QuickMode::Campaign, ETrackVariation::Variation4);
    EXPECT_EQ(campaign.sceneToLoad, "Track3_Feria_4");
    EXPECT_EQ(campaign.trackIndex, 2);
    EXPECT_TRUE(campaign.localGhost);

    const TrackData& quick = Launch(QuickMode::SingleRace);
    EXPECT_EQ(quick.sceneToLoad, "Track3_Feria");
    // The same index 2 was passed in, but a single race does not keep it.
    EXPECT_EQ(quick.trackIndex, 0);
    EXPECT_FALSE(quick.localGhost);
    EXPECT_EQ(FindComponents<TrackData>().size(), 1u);
}

TEST_F(RaceLoaderTest, TheTeamCarriesTheUpgradesOfWhatIsOwnedButNotOfTheDefaultTires) {
    SaveGame& save = DataManager::LocalData();
    *save.equippedTeam = {"111", "203", "399"};
    save.levelData->unlockedCharacters.push_back({.name = "WrestlerDelna Character", .velocity = 2});
    // The tires get an upgrade on purpose: the expected 0 below then shows that it is ignored for
    // the default set, not that there was none. The kart has 0 because none was given.
    for (Unlockables& tires : save.levelData->unlockedTires) tires.velocity = 3;
    save.levelData->playerLevel = 2;
    save.levelData->playerXP = 250;
    save.levelData->lastTier = 200;

    const TrackData& ticket = Launch(QuickMode::Campaign);
    EXPECT_EQ(ticket.characterSelection->Part(), MiniCharacters::WrestlerDelna);
    EXPECT_EQ(VelocityUpgrades(*ticket.characterSelection), 2);
    EXPECT_EQ(VelocityUpgrades(*ticket.kartSelection), 0);
    EXPECT_EQ(VelocityUpgrades(*ticket.tiresSelection), 0);
    // Level 2, 250 points and the last tier of 200 come from the save; the 400 is worked out from
    // the level.
    EXPECT_THAT(ticket.GetPlayerLevel(), testing::ElementsAre(2, 250, 400, 200));
}

TEST_F(RaceLoaderTest, ALentPartIsMarkedAsTested) {
    const TrackData& ticket = Launch(QuickMode::Campaign);
    const auto& lent = TeamComponents::Instance()->karts.back();
    RaceLoader::Instance()->ChangeTeam(CardType::Kart, lent);
    EXPECT_EQ(ticket.kartSelection, lent);
    // The middle flag belongs to the kart; character and tires are still the player's own.
    EXPECT_THAT(ticket.testedTeam, testing::ElementsAre(false, true, false));
}

TEST(RaceTargetsTest, TargetsTightenWithTheDifficultyToTheLastBit) {
    struct Case {
        float lapTime, difficulty, lapTarget, clockBonus;
    };
    // 45 s at 0.65 is where a blend towards 0.6 of the lap would come out one step too high.
    for (const Case& c : {Case{60, 0, 60, 20}, Case{60, 0.5f, 48, 16.700001f}, Case{60, 1, 36, 13.3999996f},
                          Case{45, 0.65f, 33.2999992f, 15.71f}}) {
        EXPECT_EQ(AdjustedLapTime(c.lapTime, c.difficulty), c.lapTarget) << c.lapTime << " s at " << c.difficulty;
        EXPECT_FLOAT_EQ(AdjustedClockBonus(c.difficulty), c.clockBonus) << c.difficulty;
    }
}

}  // namespace
}  // namespace ZurazUdez
