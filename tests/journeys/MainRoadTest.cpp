// A new player's way from the launcher into the campaign, and a ghost's life, by taps and keys alone.
#include <gmock/gmock.h>

#include "app/backend/ServerManager.h"
#include "app/save/DataManager.h"
#include "app/save/SaveFormat.h"
#include "modes/ghost/GhostReplay.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RaceStats.h"
#include "race/flow/TrackData.h"
#include "race/kart/BaseKart.h"
#include "support/Journey.h"

namespace ZurazUdez::Drive {
namespace {

class MainRoad : public testing::Test {
protected:
    // Called by each test itself, since one starts without a save and the others with the
    // veteran's.
    void Launch(DriverOptions options) { driver.emplace(std::move(options)); }

    void Play(const std::string& lines) { Drive::Play(*driver, lines); }

    // Keeps the game running until the answer is there, then takes it out of the future by hand,
    // as a coroutine would on resuming. The result may be taken only once the future is ready, so
    // the order matters.
    template <class Answer>
    Answer Await(Services::Future<Answer> future) {
        driver->Until([&] { return future.IsReady(); }, "the backend");
        return future.operator co_await().await_resume();
    }

    // Takes two requests: the first answers with an address under data and url, and the second
    // fetches the save itself from there.
    SaveGame UploadedSave() {
        const BackendAnswer address = Await(ServerManager::Get("api/get-save-data", Auth::Token));
        return DecodeSave(Await(ServerManager::Send({.url = address.TextAt({"data", "url"})}, "")).body);
    }

    FailOnErrors failOnErrors;
    std::optional<Driver> driver;
};

TEST_F(MainRoad, LeadsThroughTheTutorialAndTheFirstCupRace) {
    Launch({});
    Play(R"(include NewPlayer.drive
            include Tutorial.drive
            expect save.FTUE_Progress 1
            home)");
    const int coinsBefore = DataManager::LocalData().coins;
    // The menu tutorial's first hints lead into the cup and its first race, once the account popup is left.
    Play(R"(press Close
            include FirstCupRace.drive
            press NameLater
            press CollectLevel
            wait 2)");

    // The uploaded save and the one on disk must both hold the progress, so each is decoded and
    // put through the same checks.
    for (const SaveGame& save : {UploadedSave(), DecodeSave(ReadFile(DataManager::SaveFile()).value())}) {
        EXPECT_GE(save.levelData->GoldBarrels(), 1);
        EXPECT_EQ(save.levelData->playerXP, 100);
        EXPECT_EQ(save.levelData->playerLevel, 1);
        EXPECT_GT(save.coins, coinsBefore + 100);
    }
}

TEST_F(MainRoad, AQuitAsTheMenuOpensAfterARaceKeepsItsXPAndARestartPaysItNoMore) {
    Launch({.save = ProjectFolder() / "tests/fixtures/veteran.pimbo"});
    Play("include Menu.drive");
    const int xpBefore = DataManager::LocalData().levelData->playerXP;
    Play(R"(press OpenCampaign
            press CupA
            press "Race 1"
            press StartRace
            press StartOfferedRace
            until no scene "Main Menu"
            autopilot on
            until control Continue 400
            autopilot off)");
    // Read while the race's results are still at hand, before Continue leads away from them. The
    // amount counts, whatever its sign.
    const int gained = std::abs(TrackData::Find()->raceStats->bonusScore);
    // With nothing gained, the checks below would pass even if the XP were lost.
    ASSERT_GT(gained, 0);
    Play("press Continue\nuntil scene \"Main Menu\"\nrestart");
    // The first round finds the XP in the file although the game was closed as soon as the menu
    // opened. The second follows a full visit to the menu, which must not add the same amount
    // again.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(DecodeSave(ReadFile(DataManager::SaveFile()).value()).levelData->playerXP, xpBefore + gained);
        Play("home\nwait 3\nrestart");
    }
}

TEST_F(MainRoad, ATimeTrialRacesTheBestRunWhichOnlyAFasterOneReplaces) {
    Launch({.save = ProjectFolder() / "tests/fixtures/veteran.pimbo"});
    Play(R"(include Menu.drive
            press OpenQuickRace
            press ChooseTimeTrial
            press PickPimbopulco
            expect text "No data"
            press RaceNow)");
    // The player sits out the first seconds against the wall. Gives the stored best afterwards.
    const auto run = [&](float secondsLost, const std::function<void()>& underWay) {
        // There may be no race yet, so that is asked first. One that is already finished does not
        // count either, which matters after Retry.
        driver->Until(
            [] {
                return RaceManager::Current() && RaceManager::Current()->HasGameStarted() &&
                       !RaceManager::Current()->IsGameFinished();
            },
            "the start");
        driver->Send(KeyEvent{KeyEvent::Action::Down, Key::Left});
        driver->Wait(secondsLost);
        // Left has to be let go before the autopilot takes over, or it would stay held down.
        driver->Send(KeyEvent{KeyEvent::Action::Up, Key::Left});
        Play("autopilot on\nwait 10");
        // Runs 10 seconds after the autopilot sets off, with the race still on, so that the ghost
        // can be measured on the road.
        underWay();
        Play("until control Continue 200\nautopilot off");
        return GhostRecord::Read(DataManager::GhostFile(ETracks::Pimbopulco, ETrackVariation::Original))
            .value()
            .timeRecord;
    };
    const auto ghostLead = [] {
        // A straight line between the two karts, without a sign: it tells how far apart they are,
        // not who leads.
        const Transform& player = BaseKart::PlayerKart()->Pose();
        return Distance(FindComponent<GhostReplay>()->Pose().Position(), player.Position());
    };

    // No best run is stored yet, so no ghost may be near the player. In the next run, slower by
    // about 5 seconds at the start, it must be between 20 and 500 away: racing, but not alongside.
    const int first = run(3, [&] { EXPECT_GT(ghostLead(), 900); });
    Play("press Retry");
    const int afterSlower =
        run(8, [&] { EXPECT_THAT(ghostLead(), testing::AllOf(testing::Gt(20), testing::Lt(500))); });
    EXPECT_EQ(afterSlower, first);
    EXPECT_FALSE(RaceManager::Current()->RaceStats().timeRecord);

    Play(R"(press Continue
            press NameLater
            press DeclineCoins
            press "Trial 1")");
    // With no time lost at the wall this run must beat the first one, and only then does the
    // stored time change.
    EXPECT_LT(run(0, [] {}), first);
    EXPECT_TRUE(RaceManager::Current()->RaceStats().timeRecord);
}

}  // namespace
}  // namespace ZurazUdez::Drive
