// A finished race is paid once, at its finish: a game closed at any moment after it, or a Retry, neither loses nor
// doubles what the race earned. Each case relaunches the game and reads the save as the player would find it.
#include <gmock/gmock.h>

#include "support/Journey.h"
#include "support/RaceSettlement.h"

namespace ZurazUdez::Drive {

namespace {

class RaceSettlement : public testing::Test {
protected:
    void Launch() {
        driver.emplace(
            DriverOptions{.date = "2027-01-06T10:00:00Z", .save = ProjectFolder() / "tests/fixtures/veteran.pimbo"});
        driver->ReachHome();
    }

    void Play(const std::string& lines) { Drive::Play(*driver, lines); }

    // The veteran's first race that has never been played. The team offer comes before some races.
    void StartCupRace() {
        Press(*driver, {"OpenCampaign", "CupB", "Race 3", "StartRace"});
        driver->Until([&] { return driver->CanReach("StartOfferedRace") || !!RaceManager::Current(); }, "the race");
        if (driver->CanReach("StartOfferedRace")) driver->Press("StartOfferedRace");
    }

    static SaveGame SaveOnDisk() { return DataManager::LoadData(); }

    FailOnErrors failOnErrors;
    std::optional<Driver> driver;
};

class RaceSettlementSweep : public RaceSettlement, public testing::WithParamInterface<int> {};

// Each test takes every kSweepShares-th moment, so that each stays short.
constexpr int kSweepShares = 8;

TEST_P(RaceSettlementSweep, ACupRaceIsHeldOnceByAGameClosedAtAnyMomentFromItsFinishToTheMenu) {
    Launch();
    bool menuReached = false;
    for (float quitAfter = kQuitStep * GetParam(); !menuReached; quitAfter += kQuitStep * kSweepShares) {
        SCOPED_TRACE(fmt::format("closed {} s after the finish", quitAfter));
        ASSERT_LT(quitAfter, kNoRestAfter) << "the menu never came to rest";
        Expected expected;
        expected.Take();
        StartCupRace();
        const RaceStats& race = DriveToTheFinish(*driver);
        expected.AddRace(*TrackData::Find(), race);
        ASSERT_GT(expected.score, 0);
        menuReached = !PlayOnAndQuit(*driver, quitAfter);
        expected.Check(SaveOnDisk());
        driver->ReachHome();
        expected.Check(DataManager::LocalData());
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, RaceSettlementSweep, testing::Range(0, kSweepShares));

TEST_F(RaceSettlement, EachRunOfARetriedRaceCountsOnceAndKeepsTheBestBarrels) {
    Launch();
    Expected expected;
    expected.Take();
    const int finishedBefore = expected.statistics.finishedRaces;
    StartCupRace();
    const RaceStats& first = DriveToTheFinish(*driver);
    const int firstScore = first.bonusScore, firstBarrels = first.goldBarrels;
    const int xpAfterFirst = expected.level.playerXP + std::abs(firstScore);
    Play("press Retry\nuntil no control Continue 60\nwait 3");
    // The second results' bar starts where the first run left the level.
    const RaceStats& second = DriveToTheFinish(*driver);
    EXPECT_EQ(TrackData::Find()->GetPlayerLevel()[1], xpAfterFirst);
    const int secondScore = second.bonusScore, secondBarrels = second.goldBarrels;
    Play("until control Continue 60\nrestart\nhome");

    const SaveGame& save = DataManager::LocalData();
    EXPECT_EQ(save.playerStatistics->finishedRaces, finishedBefore + 2);
    EXPECT_EQ(save.levelData->playerXP, xpAfterFirst + std::abs(secondScore));
    const TracksStatus track = Expected::TrackOf(*save.levelData, "CupB", 2);
    EXPECT_EQ(track.goldBarrels, std::max(firstBarrels, secondBarrels));
    EXPECT_EQ(track.bestScore, std::max(firstScore, secondScore));
}

TEST_F(RaceSettlement, ALevelIsPaidWhenItIsReachedAndAGameClosedOnItsPopupKeepsItsCoinsAndPack) {
    Launch();
    // Just short of the next level, so that any race crosses it.
    PlayerLevelData& level = *DataManager::LocalData().levelData;
    level.playerXP = level.XPNextLevel() - 1;
    DataManager::SaveLocal();
    Expected expected;
    expected.Take();
    StartCupRace();
    expected.AddRace(*TrackData::Find(), DriveToTheFinish(*driver));
    ASSERT_TRUE(expected.crossesLevel);
    Play(R"(press Continue 60
            until scene "Main Menu"
            press NameLater
            until control CollectLevel
            restart)");
    expected.Check(SaveOnDisk());
    Play("home\nwait 3\nexpect no control CollectLevel");
    expected.Check(DataManager::LocalData());
}

}  // namespace
}  // namespace ZurazUdez::Drive
