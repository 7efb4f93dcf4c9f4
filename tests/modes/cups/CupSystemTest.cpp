/*
 * Drives the menu after and before races: a test puts a race result on the ticket, opens the menu,
 * then checks the save, the screens and the ticket for the next race. The menu takes the result in
 * when it opens, so the ticket and the save must be prepared before OpenMenu. Save gives the
 * progress that tests alter in place, while SaveOnDisk shows what was really written. Controls are
 * found by object name, and texts are compared in the language set last.
 */
#include "app/menu/BackStack.h"
#include "engine/ui/Queries.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "race/track/TracksInfo.h"
#include "support/MenuTest.h"

namespace ZurazUdez {
namespace {

class Campaign : public MenuTest {
protected:
    Campaign() { Localization::SwitchLanguage("EN"); }

    // Calls the button's handler directly, with no pointer input. The assertion leaves only this
    // helper, so after a missing control the test still goes on with its next line.
    static void Click(std::string_view name) {
        const SceneObject* control = FindObject(name);
        ASSERT_TRUE(control) << name;
        control->RequireComponent<Button>().onClick();
    }

    static std::string TextOf(std::string_view object, std::string_view label) {
        return FindObject(object)->FindDescendant(label)->RequireComponent<Text>().GetText();
    }

    // Reads the file rather than the save in memory, so a result that was taken in but not written
    // fails the test. The order is played, barrels, best score.
    static std::tuple<bool, int, int> Saved(std::string_view cupID, int level) {
        const TracksStatus status = SaveOnDisk().levelData->FindCup(cupID)->tracks.at(level);
        return {status.played, status.goldBarrels, status.bestScore};
    }

    // Needs a save that already has an entry for the first cup, since front() of an empty list is
    // undefined.
    static void GiveFirstCup(TracksStatus each) { Save().levelData->cupsProgress.front().tracks.assign(4, each); }
};

// Barrels and score are kept as separate bests: the second run brings no barrels and keeps the 1
// from the first, and the third raises barrels to 3 while its score of 10 leaves 30 standing. The
// first run has no score, so the track stays unplayed although its barrel is saved.
TEST_F(Campaign, ALevelKeepsItsBestBarrelsAndScoreAndCountsOnlyWithAScore) {
    const struct {
        int barrels, score;
        std::tuple<bool, int, int> kept;
    } runs[] = {{1, 0, {false, 1, 0}}, {0, 30, {true, 1, 30}}, {3, 10, {true, 3, 30}}};
    for (const auto& [barrels, score, kept] : runs) {
        FinishRace("CupA", 1, barrels, score);
        OpenMenu();
        EXPECT_EQ(Saved("CupA", 1), kept);
        EXPECT_TRUE(FindObject("Cup View"));
    }
    // Experience adds up the score of each run, 0 + 30 + 10, not the best one. The run without a
    // score still counts as a finished race.
    EXPECT_EQ(Save().levelData->playerXP, 40);
    EXPECT_EQ(Save().playerStatistics->finishedRaces, 3);
    EXPECT_TRUE(RunUntil([] { return !TrackData::Find(); }, 2));
}

TEST_F(Campaign, ATicketThatOutlastsTheMenuIsPaidOnce) {
    FinishRace(kArcadeCupID, 0, 1, 30);
    OpenMenu();
    OpenMenu();
    // Without a ticket still alive here, the second opening would have had nothing to pay and the
    // two checks below would prove nothing.
    ASSERT_TRUE(TrackData::Find());
    EXPECT_EQ(Save().levelData->playerXP, 30);
    EXPECT_EQ(Save().playerStatistics->finishedRaces, 1);
}

TEST_F(Campaign, ARaceThatWasLeftMakesItsCupsEntryAndNoProgress) {
    // A ticket without race statistics stands for a race that was left. Saved looks up the cup's
    // entry on disk, so the entry must exist even though its values are all zero.
    FinishRace("CupC", 2, 0, 0).raceStats.reset();
    OpenMenu();
    EXPECT_EQ(Saved("CupC", 2), std::tuple(false, 0, 0));
}

TEST_F(Campaign, TheFirstFinishOfALastRaceAsksForARatingExceptInTheFirstCup) {
    GiveFirstCup({true, 1, 5});
    // Only the fourth track is left open, so the race at index 3 is the one that completes the
    // cup.
    Save().levelData->cupsProgress.front().tracks.back() = {};
    FinishRace("CupA", 3, 1, 5);
    OpenMenu();
    EXPECT_FALSE(Hub().rateUsWindow->IsActive());
    EXPECT_FALSE(FindObject("Cup View"));
    EXPECT_EQ(Save().playerStatistics->cupsFinished, 1);

    // The same race is run twice; the second time the track already has a result, so the window
    // must stay shut.
    for (const bool isFirstFinish : {true, false}) {
        FinishRace("CupB", 3, 1, 5);
        OpenMenu();
        EXPECT_EQ(Hub().rateUsWindow->IsActive(), isFirstFinish);
    }
}

TEST_F(Campaign, ACupIsLockedThenUnlockedByAPressThenOpen) {
    // Three tracks with 3 barrels and one with 1 make 10 of the possible 12, exactly the entry
    // price of the third cup.
    GiveFirstCup({true, 3, 5});
    Save().levelData->cupsProgress.front().tracks.back().goldBarrels = 1;
    const auto cups = CupData::LoadAll();
    ASSERT_EQ(cups[2]->EntryBarrels(), 10);
    OpenMenu();
    CupSystem::Instance()->ShowCampaignView(true);
    EXPECT_EQ(TextOf("CupA", "Value"), "10/12");
    EXPECT_EQ(TextOf("CupD", "Value"), fmt::format("10/{}", cups[3]->EntryBarrels()));
    Click("CupD");
    EXPECT_FALSE(FindObject("Track View"));

    Click("CupB");
    EXPECT_EQ(TextOf("Cup Unlocked", "Message"), "You unlocked the Sol Cup!");
    EXPECT_TRUE(SaveOnDisk().levelData->FindCup("CupB")->unlocked);
    // Having enough barrels does not unlock a cup by itself; it takes a press on that cup.
    EXPECT_FALSE(Save().levelData->FindCup("CupC")->unlocked);

    // The first press unlocks the cup and the second opens it. Race 2 then shows no details, as
    // nothing has been raced in this cup yet.
    Click("CupC");
    Click("CupC");
    Click("Race 2");
    EXPECT_FALSE(FindObject("Track Info"));
    Click("Race 1");
    Click("StartRace");
    const TrackData& ticket = *TrackData::Find();
    EXPECT_EQ(std::tie(ticket.cupID, ticket.track), std::tie(cups[2]->cupID, cups[2]->levels[0].track));
    // Difficulty shortens the target by up to 40 percent: a 60 s lap at 0.5 becomes 60 * (1 - 0.2)
    // = 48 s.
    const float lap = TracksInfo::GetBaseTrackInfo(ticket.track).AverageLapTime(ticket.variation);
    EXPECT_NEAR(ticket.averageLapTime, lap * (1 - 0.4f * cups[2]->levels[0].modeDifficulty), 1e-3f);
}

TEST_F(Campaign, AChangeOfLanguageRewritesTheOpenCupAndLeavesTheWayBack) {
    OpenMenu();
    CupSystem::Instance()->ShowCampaignView(true);
    Click("CupA");
    Click("OpenSettings");
    // Counted with the settings open above the cup. Rewriting the cup must neither add a step back
    // nor take one away, or the back button would lead elsewhere.
    const int steps = BackStack::Count();
    Localization::SwitchLanguage("ES");
    EventManager::TriggerEvent(EZurazUdezEvent::LanguageChanged);
    EXPECT_EQ(TextOf("Track View", "Title"), "Copa Nopal");
    EXPECT_EQ(BackStack::Count(), steps);
    EXPECT_TRUE(FindObject("Settings Screen"));
}

TEST_F(Campaign, TheListComesBackAtTheCupThatWasRaced) {
    FinishRace("CupT", 0, 1, 5);
    OpenMenu();
    // The popup is put away and the list gets a second to settle before positions are compared.
    Hub().coinAdPopup->SetActive(false);
    RunSeconds(1);
    const auto middleOf = [](std::string_view name) {
        return FindObject(name)->RequireComponent<RectTransform>().WorldPosition().x;
    };
    EXPECT_NEAR(middleOf("CupT"), middleOf("Cup View"), 2);
}

TEST_F(Campaign, AQuickRaceComesBackToItsTrackAndStartsWithTheChoicesMade) {
    // The track is set on the ticket before the menu opens, because the menu picks the screen and
    // the track from it.
    FinishRace(kCustomRaceCupID, 0, 3, 50).track = ETracks::Rio;
    OpenMenu();
    RunSeconds(2);
    EXPECT_EQ(Save().playerStatistics->finishedRaces, 1);
    EXPECT_EQ(TextOf("Details Step", "Layout Name"), "Jungle River 1");

    // Going back from layout 1 wraps round to the layout whose scene name ends in 4.
    Click("PreviousLayout");
    Click("TimeAttack");
    FindObject("Quick Race Screen")->SendMessage("SelectDifficulty", ToArgument(1.f));
    Click("RaceNow");
    const TrackData& ticket = *TrackData::Find();
    EXPECT_EQ(ticket.trackName, "Track5_Rio_4");
    EXPECT_EQ(ticket.raceMode, ERaceMode::TimeAttack);
    // At difficulty 1 the clock bonus is down to 13.4 and the lap target to 0.6 of the base lap.
    EXPECT_FLOAT_EQ(ticket.clockBonus, 13.4f);
    EXPECT_FLOAT_EQ(ticket.averageLapTime,
                    0.6f * TracksInfo::GetBaseTrackInfo(ETracks::Rio).AverageLapTime(ticket.variation));
}

}  // namespace
}  // namespace ZurazUdez
