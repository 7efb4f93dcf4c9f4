/*
 * Drives the results screen of a finished race with hand-made rankings and stats, then checks what
 * it shows and pays. ShowResults starts a race, freezes the game, gives the view a ranking of six
 * and the player's stats, and waits until Continue can be reached, so the tests read a screen that
 * has finished counting. They then compare visible texts, row colours and the saved coins, some of
 * them after sending advert events. The retry test skips that screen and calls RestartRace on the
 * view directly.
 */
#include "engine/ui/Queries.h"
#include "framework/events/EventManager.h"
#include "modes/hud/RaceReadouts.h"
#include "modes/results/RaceResultsView.h"
#include "modes/results/RankInfo.h"
#include "race/flow/TrackData.h"
#include "support/RaceTest.h"

namespace ZurazUdez {
namespace {

using testing::FieldsAre, testing::FloatEq, testing::IsSupersetOf;

TEST(XpPreview, LevelsUpOnlyWhenTheLevelIsReallyReached) {
    const std::array<int, 4> level{3, 1100, 2000, 1000};
    // The array holds the level, the current points, the points for the next level and those where
    // this level began. With 1100 points between 1000 and 2000 the bar starts at 10%, and 400 more
    // bring it to 50%.
    EXPECT_THAT(XpPreview::Of(level, 400), FieldsAre(3, 10, 50, false));
    EXPECT_THAT(XpPreview::Of(level, 899), FieldsAre(3, 10, FloatEq(99.9f), false));
    EXPECT_THAT(XpPreview::Of(level, 900), FieldsAre(3, 10, 100, true));
    // Any surplus stops at 100% and reports a single level-up.
    EXPECT_THAT(XpPreview::Of(level, 90'000), FieldsAre(3, 10, 100, true));
    // A level that spans no points gives an empty bar and no level-up, not a division by zero.
    EXPECT_THAT(XpPreview::Of({0, 0, 0, 0}, 0), FieldsAre(0, 0, 0, false));
}

class RaceResultsTest : public RaceTest {
protected:
    static RaceResultsView& View() { return *Ref(FindComponent<RaceResultsView>()); }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Text* label : VisibleTexts()) texts.push_back(label->GetText());
        return texts;
    }

    // The sequence must run to its end with the game frozen.
    void ShowResults(std::string_view cupID, RaceStats& stats) {
        StartRace(ERaceMode::WinTheRace, cupID);
        Time::SetScale(0);
        // The player stands 100 points short of the next level, so a bonusScore of 100 is just
        // enough.
        TrackData::Find()->SetPlayerLevel(3, 1900, 2000, 1000);
        std::vector<RankResults> results;
        for (int place = 1; place <= 6; ++place) {
            results.push_back({place, nullptr, place == stats.place ? "Avatar" : "Rival", 100.f + place});
        }
        stats.cupID = cupID;
        View().SetGlobalResults(results);
        View().SetPlayerStats(stats);
        View().Show();
        // Continue becoming reachable marks the end of the sequence; texts read earlier could
        // still be counting.
        Await([] {
            return std::ranges::any_of(ReachableControls(), [](auto& c) { return c.object->Name() == "Continue"; });
        });
    }

    // Places start at 1 and rows at 0; the rows must lie in the hierarchy in order of place.
    static RankInfo& Row(int place) { return *View().Object().GetComponentsInChildren<RankInfo>().at(place - 1); }
};

TEST_F(RaceResultsTest, CountsUpACupRaceAndItsLevelUp) {
    DataManager::LocalData().displayName = "Lupita";
    DataManager::SaveLocal();
    RaceStats stats;
    stats.place = stats.goldBarrels = 2;
    stats.drifts = 7;
    stats.enemyHits = 4;
    stats.coins = 31;
    stats.bonusScore = 100;
    ShowResults("CupA", stats);

    // Place 2 was given 102 seconds, hence 01:42:000. The label reads one above the stored level:
    // 3 rises to 4 and shows as 5.
    EXPECT_THAT(Texts(), IsSupersetOf({"Lupita", "01:42:000", "+7", "+12", "0", "31", "NIVEL 5"}));
    EXPECT_EQ(Row(2).container->GetColor(), Color::White());
    EXPECT_EQ(Row(3).place->GetColor(), rankColors[2]);
    // A barrel counts as gold when its first child is hidden.
    const auto isGold = [](std::string_view barrel) { return !FindObject(barrel)->Children().front()->IsActive(); };
    EXPECT_TRUE(isGold("Barrel 2"));
    EXPECT_FALSE(isGold("Barrel 3"));
}

TEST_F(RaceResultsTest, AQuickRaceEarnsNoLevelAndTheAdvertPaysOnce) {
    RaceStats stats;
    stats.coins = 31;
    stats.bonusScore = 500;
    ShowResults(kCustomRaceCupID, stats);
    EXPECT_THAT(Texts(), testing::Contains("NIVEL 4"));

    // Taken after the sequence, so that the difference holds just what the advert events add: ten
    // coins for two events, and 31 becomes 41 on screen.
    const int coins = DataManager::LocalData().coins;
    EventManager::TriggerEvent(EZurazUdezEvent::UnityAdFinish);
    EventManager::TriggerEvent(EZurazUdezEvent::UnityAdFinish);
    RunSeconds(1);
    EXPECT_EQ(DataManager::LocalData().coins, coins + 10);
    EXPECT_THAT(Texts(), testing::Contains("41"));
}

TEST_F(RaceResultsTest, TheArcadeGreysThoseBelowThePodiumAndASkippedAdvertPaysNothing) {
    RaceStats stats;
    stats.place = 5;
    ShowResults(kArcadeCupID, stats);
    EXPECT_EQ(Row(3).playerName->GetColor(), Color::White());
    EXPECT_EQ(Row(4).playerName->GetColor(), rankColors[4]);
    EXPECT_EQ(Row(5).playerName->GetColor(), Color::FromBytes(100, 100, 100));

    const int coins = DataManager::LocalData().coins;
    // The skip uses up the offer, so a finish that follows it pays nothing.
    EventManager::TriggerEvent(EZurazUdezEvent::UnityAdSkip);
    EventManager::TriggerEvent(EZurazUdezEvent::UnityAdFinish);
    EXPECT_EQ(DataManager::LocalData().coins, coins);
}

TEST_F(RaceResultsTest, RetryingATimeTrialIssuesAFreshTicketAgainstTheOwnGhost) {
    StartRace(ERaceMode::TimeTrial);
    const Ref<TrackData> first = TrackData::Find();
    // The old ticket is marked differently, so a true value afterwards cannot be left over from
    // it.
    first->localGhost = false;
    View().RestartRace();
    AwaitNextRace();
    // The reference turns false once its object is destroyed, which shows that the ticket was
    // replaced and not reused.
    EXPECT_FALSE(first);
    EXPECT_TRUE(TrackData::Find()->localGhost);
    EXPECT_EQ(Stats().raceMode, ERaceMode::TimeTrial);
}

}  // namespace
}  // namespace ZurazUdez
