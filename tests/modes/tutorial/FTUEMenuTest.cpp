/*
 * Checks when the main menu shows its tutorial hints, depending on saved progress, waiting card
 * packs and the race just finished. Each test first writes the save or finishes a race, then calls
 * Visit, which opens the menu and clears the popups that come before the hints. IsShown and Close
 * find a hint's panel by its name.
 */
#include "modes/tutorial/FTUEMenu.h"

#include "app/account/SignInManager.h"
#include "engine/ui/controls/Button.h"
#include "modes/tutorial/FTUEButton.h"
#include "progression/packs/TimeRecords.h"
#include "support/MenuTest.h"

namespace ZurazUdez {
namespace {

class MenuTutorial : public MenuTest {
protected:
    // The account popup, which comes first, left as a guest, and the day's reward collected.
    void Visit() {
        OpenMenu();
        RunSeconds(1);
        if (SignInManager* account = FindComponent<SignInManager>(); account && account->IsOpen()) account->Close();
        // Controls that are absent are passed over, so the same visit works whether or not a
        // reward is due. The two frames let one press take effect before the next control is
        // looked up.
        for (const char* control : {"ClaimDailyReward", "CollectReward", "CloseCalendar"}) {
            if (const SceneObject* button = FindObject(control)) button->RequireComponent<Button>().onClick();
            RunFrames(2);
        }
    }

    static bool IsShown(std::string_view hint) {
        const SceneObject* panel = FindObject(fmt::format("Hint {}", hint));
        // A panel that does not exist counts as not shown.
        return panel && panel->IsActive();
    }
    static void Close(std::string_view hint) {
        FindObject(fmt::format("Hint {}", hint))->GetComponentInChildren<FTUEButton>()->OnPointerClick({});
    }
};

TEST_F(MenuTutorial, ThePackHintsWaitForTheLevelUpUnlessAPackIsAlreadyWaiting) {
    for (const bool isPackWaiting : {true, false}) {
        SCOPED_TRACE(isPackWaiting);
        // Both passes share one save, so progress and pack state are set anew each time.
        Save().FTUE_Progress = kFirstRaceDone;
        Save().cardPackTimers->cardPacks.at(0).isSet = isPackWaiting;
        Visit();
        EXPECT_EQ(Hub().levelUpPopup->IsActive(), !isPackWaiting);
        EXPECT_EQ(IsShown("GetCardPack"), isPackWaiting);
    }
}

TEST_F(MenuTutorial, TheCustomisationWaitsOutAQuickRaceButNotACupRace) {
    for (const auto& [cupID, starts] : {std::pair{"CustomRace", false}, {"CupA", true}}) {
        SCOPED_TRACE(cupID);
        Save().FTUE_Progress = kShopExplained;
        FinishRace(cupID, 0, 1, 50);
        Visit();
        EXPECT_EQ(IsShown("Avatar_TeamView"), starts);
    }
}

TEST_F(MenuTutorial, TheFirstFinishOfTheFirstCupsLastRaceShowsTheEventsOnceTheCampaignAndTheGreetingWait) {
    // Track indexes start at 0, so kTrackCount - 1 is the last race of the cup.
    FinishRace("CupA", CupsPlayed::kTrackCount - 1, 2, 80);
    Visit();
    // The offer of coins that greets the player back from the race is answered first.
    ASSERT_TRUE(Hub().coinAdPopup->IsActive());
    // A whole second passes with the offer still open, to show that the hint is held back and not
    // merely late.
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Events_EventView"));
    FindObject("DeclineCoins")->RequireComponent<Button>().onClick();
    ASSERT_TRUE(RunUntil([] { return IsShown("Events_EventView"); }, 5));
    // The cups stay held back while the hint is open; closing it releases them and writes the
    // finished tutorial to disk.
    EXPECT_FALSE(CupSystem::Existing()->shouldShowCups);

    Close("Events_EventView");
    RunFrames(2);
    EXPECT_FALSE(IsShown("Events_EventView"));
    EXPECT_TRUE(CupSystem::Existing()->shouldShowCups);
    EXPECT_EQ(SaveOnDisk().FTUE_Progress, kTutorialDone);
}

}  // namespace
}  // namespace ZurazUdez
