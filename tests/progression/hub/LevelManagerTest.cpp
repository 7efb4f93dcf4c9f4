/*
 * Checks what the hub does with a settled race: XP, levels and their pay, the coin offer, lifetime
 * statistics and the player's inventory. Most tests open the menu, finish a race on some route and
 * hand its settled result to the hub, then compare the save in memory with the one on disk. The
 * account popup opens first for a player without a nickname and holds back the level popup, so a
 * test that wants the latter must close the former. The last test needs no menu and checks when a
 * collection counts as fully upgraded.
 */
#include "app/account/SignInManager.h"
#include "engine/ui/Image.h"
#include "support/MenuTest.h"

namespace ZurazUdez {
namespace {

using testing::ElementsAre;

class PlayerHub : public MenuTest {
protected:
    // It asks a player who has no nickname yet for one.
    static SignInManager& AccountPopup() { return *FindComponent<SignInManager>(); }
    void CloseAccountPopup() {
        AccountPopup().Close();
        RunFrames(2);
    }

    // The race is always on CupA, a route that gives XP. The frames afterwards let the hub react
    // before a test looks at its popups.
    void Earn(int bonusScore) {
        Hub().ShowSettledRace(FinishRace("CupA", 0, 0, bonusScore).raceStats->settled);
        RunFrames(2);
    }
};

TEST_F(PlayerHub, ARaceRaisesOneLevelAtMostAndEachLevelPaysAsItIsReachedNotOnItsPopup) {
    OpenMenu();
    CloseAccountPopup();
    // A negative bonus counts by its size, so -40 gives 40 XP.
    Earn(-40);
    EXPECT_THAT(Hub().GetPlayerXP(), ElementsAre(40, 100, 0));
    // The three numbers are the XP, where the next level begins and where this one began: (40 - 0)
    // / (100 - 0) fills 0.4 of the bar.
    EXPECT_FLOAT_EQ(Hub().levelBar->FillAmount(), 0.4f);
    EXPECT_FALSE(Hub().levelUpPopup->IsActive());

    const int coins = Save().coins;
    // 40 + 310 = 350 is already beyond 200, the end of the next level, yet this race raises the
    // player by one level only.
    Earn(310);
    EXPECT_THAT(Hub().GetPlayerXP(), ElementsAre(350, 200, 100));
    ASSERT_TRUE(Hub().levelUpPopup->IsActive());
    // The coins and the card pack are on disk while the popup is still open, so closing the game
    // now loses nothing. GetNextTier, called next, only dismisses the popup and must not pay
    // again.
    EXPECT_EQ(SaveOnDisk().coins, coins + 100);
    EXPECT_EQ(SaveOnDisk().cardPackTimers->PackCount(), 1);
    Hub().GetNextTier();
    EXPECT_EQ(Save().coins, coins + 100);
    EXPECT_FALSE(Hub().levelUpPopup->IsActive());

    // A race without XP still raises the level that the 350 XP had left over, now that they exceed
    // 200.
    Earn(0);
    EXPECT_THAT(Hub().GetPlayerXP(), ElementsAre(350, 400, 200));
    // The first level's 100 coins are taken off, which leaves the second level's pay, somewhere
    // from 50 to 99.
    EXPECT_THAT(SaveOnDisk().coins - coins - 100, testing::AllOf(testing::Ge(50), testing::Le(99)));
    EXPECT_EQ(SaveOnDisk().levelData->playerLevel, 2);
    EXPECT_EQ(SaveOnDisk().cardPackTimers->PackCount(), 2);
    const int paid = Save().coins;
    Hub().GetNextTier();
    EXPECT_EQ(Save().coins, paid);
    EXPECT_EQ(Save().playerStatistics->totalCoins, Save().coins);
}

TEST_F(PlayerHub, ALevelUpWaitsForTheAccountPopupToBeAnswered) {
    OpenMenu();
    ASSERT_TRUE(AccountPopup().IsOpen());
    // Exactly 100 XP is enough for the first level. It counts at once, and only its popup waits.
    Earn(100);
    EXPECT_EQ(Hub().GetPlayerLevel(), 1);
    EXPECT_FALSE(Hub().levelUpPopup->IsActive());
    CloseAccountPopup();
    EXPECT_TRUE(Hub().levelUpPopup->IsActive());
}

TEST_F(PlayerHub, TheRouteDecidesOnXPAndTheCoinOffer) {
    // XP and the coin offer are independent: a custom race offers coins without XP, and a weekday
    // race gives XP without the offer.
    const struct {
        std::string_view route;
        int xp;
        bool isOffered;
    } cases[] = {{"CupA", 7, true}, {kCustomRaceCupID, 0, true}, {kWeekdayCupID, 7, false}};
    OpenMenu();
    for (const auto& [route, xp, isOffered] : cases) {
        SCOPED_TRACE(route);
        const int before = Hub().PlayerData()->playerXP;
        // The popup of the case before may still be open and would pass for an offer of this one.
        Hub().coinAdPopup->SetActive(false);
        Hub().ShowSettledRace(FinishRace(route, 0, 0, 7).raceStats->settled);
        EXPECT_EQ(Hub().PlayerData()->playerXP - before, xp);
        EXPECT_EQ(Hub().coinAdPopup->IsActive(), isOffered);
    }
}

TEST_F(PlayerHub, StatisticsAddUpButTheFinishedCupsAreATotal) {
    // The third number is the finished cups, where the later 3 replaces the 5 instead of making 8.
    // The others add up: 1 + 1 races, and 9 + 0 barrels, because the numbers left out of the
    // second call are zero.
    LevelManager::SetPlayerStatistics({1, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9});
    LevelManager::SetPlayerStatistics({1, 0, 3});
    LevelManager::CountReward({4, CurrencyType::Hard_Currency});
    const PlayerStatistics& lifetime = *SaveOnDisk().playerStatistics;
    EXPECT_THAT((std::array{lifetime.finishedRaces, lifetime.cupsFinished, lifetime.totalGems, lifetime.barrelsBroked}),
                ElementsAre(2, 3, 4, 9));
}

TEST_F(PlayerHub, TheInventoryIsMadeOnceAndOutlastsAReloadOfTheSave) {
    OpenMenu();
    ASSERT_TRUE(SaveOnDisk().inventory);
    PlayerInventory::AddItemToUserCloset(2, 7);
    Hub().SavePlayerInventory();

    Save().FTUE_Progress = kTutorialRaceDone;
    // The second opening must keep the inventory it finds. Making a new one would lose the item
    // added above.
    OpenMenu();
    EXPECT_TRUE(PlayerInventory::IsItemInUserCloset(2, 7));
}

TEST_F(PlayerHub, APlayerWhoHasNotBegunIsSentToTheTutorial) {
    Save().FTUE_Progress = 0;
    Scenes::Load(kMainMenuScene);
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == kTutorialScene; }, 2));
}

TEST(PlayerLevelData, EveryUpgradeIsDoneWhenAllThatCanBeUpgradedIs) {
    const auto allOf = [](CardType kind) {
        std::vector<Unlockables> owned;
        for (const TeamPart part : TeamPart::All(kind)) {
            // The default tires take no upgrades, so owning them with zeros must not keep the
            // collection from being complete.
            const int upgrades = part == MiniTires::Default ? 0 : Unlockables::kMaxUpgrades;
            owned.push_back({part.Name(), upgrades, upgrades, upgrades});
        }
        return owned;
    };
    const PlayerLevelData complete{.unlockedKarts = allOf(CardType::Kart),
                                   .unlockedCharacters = allOf(CardType::Character),
                                   .unlockedTires = allOf(CardType::Tires)};
    EXPECT_TRUE(complete.EveryUpgradeDone());

    PlayerLevelData lacking = complete;
    --lacking.unlockedKarts.back().handling;
    EXPECT_FALSE(lacking.EveryUpgradeDone());
    // Starting from the complete set again leaves the missing tires as the only fault. A part that
    // is not owned counts against completion just like a missing upgrade.
    lacking = complete;
    lacking.unlockedTires.pop_back();
    EXPECT_FALSE(lacking.EveryUpgradeDone());
}

}  // namespace
}  // namespace ZurazUdez
