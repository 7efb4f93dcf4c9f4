// Cards, packs and rewards, played by taps: also hastily, and with the game closed at the worst moment.
#include <gtest/gtest.h>

#include "app/save/DataManager.h"
#include "collection/cards/CardsView.h"
#include "drive/Script.h"
#include "engine/storage/Prefs.h"
#include "progression/hub/LevelManager.h"
#include "progression/rewards/UnlockingBehavior.h"
#include "progression/upgrades/CardRules.h"
#include "progression/upgrades/UpgradeManager.h"
#include "support/Journey.h"

namespace ZurazUdez::Drive {
namespace {

constexpr std::string_view kTimer = "Card Pack Timer";

// Each test gets its own game from the veteran's save, already in the menu. Checks that follow
// Relaunch see what was saved, not merely what was on screen.
class Cards : public testing::Test {
protected:
    Cards() {
        script.scriptFolder = ProjectFolder() / "tests/journeys";
        script.Execute("include steps/Menu.drive");
        driver.Wait(1);
    }

    static SaveGame& Save() { return DataManager::LocalData(); }
    static LevelManager& Hub() { return *LevelManager::Instance(); }
    static int Held(TeamPart part) { return CardsHeld(*Save().inventory, part); }

    // Adds up the quantities of all kinds, so a test can tell what a pack gave without knowing
    // which cards it drew.
    static int AllHeld() {
        int sum = 0;
        for (const CardType kind : kCardTypes) {
            for (const Card& card : CardsOfKind(*Save().inventory, kind)) sum += card.quantity;
        }
        return sum;
    }

    void Press(std::initializer_list<std::string_view> controls) { Drive::Press(driver, controls); }
    void PressTwice(std::string_view control) { Drive::PressTwice(driver, control); }

    // As a crash would: nothing is written on the way out.
    void Relaunch() {
        // Loading comes before the restart: it puts what was last written in place of what is in
        // memory, so unsaved changes cannot slip into the next launch.
        DataManager::Load();
        driver.Restart();
        driver.ReachHome();
    }

    void EarnPack() {
        Hub().LevelUp();
        Press({"CollectLevel", "CollectReward"});
    }

    // Taps faster than the pack allows, and gives the number of cards that came out.
    size_t OpenPack() {
        driver.Press("TapPack");
        while (driver.CanReach("TapPack")) driver.Tap("TapPack");
        const size_t count = Driver::FindByPath("Revealed").Children().size();
        driver.Press("FinishPack");
        return count;
    }

    // The clock step takes seconds, so 3 hours are sent as 10800. The steps add up: 3, 2, 2 and 3
    // hours lead from 10:00 to 20:00.
    void PassHours(double hours) {
        script.Execute(fmt::format("clock {}", hours * 3600));
        driver.Wait(1.1f);
    }

    FailOnErrors failOnErrors;
    // A fixed start at 10:00 gives the timers known due times. The script works on this driver, so
    // it is declared after it and destroyed before it.
    Driver driver{{.date = "2027-01-06T10:00:00Z", .save = ProjectFolder() / "tests/fixtures/veteran.pimbo"}};
    Script script{driver};
};

TEST_F(Cards, ThreeTimersAndTheQueueHoldAcrossRestarts) {
    EXPECT_FALSE(driver.CanReach(kTimer));
    for (int pack = 0; pack < 4; ++pack) EarnPack();
    const int coins = Save().coins, cards = AllHeld();
    Relaunch();
    EXPECT_EQ(Save().cardPackTimers->packsInQueue, 1);
    EXPECT_TRUE(driver.Shows("2:59:"));

    // They fall due at 13:00, 15:00 and 17:00, and the queued one 7 hours after the first was opened.
    for (const auto& [hours, next] : {std::pair{3, "1:5"}, {2, "1:5"}, {2, "2:5"}}) {
        // The expected text is the start of the time left on the next pack, some seconds already
        // gone: at 13:00 the one of 15:00 has just under 2 hours, at 15:00 so has that of 17:00,
        // and at 17:00 the queued one, due at 20:00, has just under 3.
        PassHours(hours);
        PressTwice(kTimer);
        EXPECT_EQ(OpenPack(), 3);
        Relaunch();
        EXPECT_TRUE(driver.Shows(next)) << next;
    }
    PassHours(3);
    // The last pack is not tapped through before the game closes, yet its cards must be held: 4
    // packs of 3 make the 12 below.
    PressTwice(kTimer);
    Relaunch();
    EXPECT_FALSE(driver.CanReach(kTimer));
    EXPECT_EQ(AllHeld(), cards + 12);
    EXPECT_EQ(Save().coins, coins);
}

TEST_F(Cards, ARunningPackOpensForOneAdvertAndThenForCoins) {
    for (int pack = 0; pack < 3; ++pack) EarnPack();
    const int coins = Save().coins, cards = AllHeld();
    driver.Press(kTimer);
    EXPECT_EQ(OpenPack(), 3);
    EXPECT_EQ(Save().coins, coins);

    // After the advert a running pack costs 200 coins. The second tap must not buy the third pack
    // as well: one payment and 3 + 3 cards are expected.
    PressTwice(kTimer);
    Relaunch();
    EXPECT_EQ(Save().coins, coins - 200);
    EXPECT_EQ(AllHeld(), cards + 6);

    // One coin short of the price, so the press must leave the coins, the cards and the last of
    // the three packs as they are.
    Save().coins = 199;
    driver.Press(kTimer);
    driver.Wait(2);
    EXPECT_EQ(Save().coins, 199);
    EXPECT_EQ(AllHeld(), cards + 6);
    EXPECT_EQ(Save().cardPackTimers->PackCount(), 1);
}

TEST_F(Cards, ALevelPaysItsCoinsAndItsPackOnce) {
    const int coins = Save().coins;
    Hub().LevelUp();
    PressTwice("CollectLevel");
    Relaunch();
    // This passes from 50 to 99 coins. Were the double tap to pay twice, even the smallest such
    // reward would come to 100 and fail.
    EXPECT_NEAR(Save().coins - coins, 74.5, 24.5);
    EXPECT_EQ(Save().cardPackTimers->PackCount(), 1);
}

TEST_F(Cards, AreUpgradedUnlockedBoughtAndEquipped) {
    const auto upgrades = [] { return Save().missionProgress["Upgrade_Stat"]; };
    const int counted = upgrades(), gems = Save().gems;
    Press({"OpenCards", "CardSelector_Tulso/Foot/Upgrade", "UpgradeHandling", "DeclineCards", "UpgradeAcceleration"});
    PressTwice("ConfirmCards");
    Relaunch();
    const Unlockables tulso = *Save().levelData->FindOwned(MiniCharacters::Tulso);
    // Handling stays at 0 because its upgrade was declined, and the second tap on ConfirmCards
    // must not lift acceleration to 2.
    EXPECT_EQ(std::tuple(tulso.velocity, tulso.acceleration, tulso.handling), std::tuple(1, 1, 0));
    EXPECT_EQ(Held(MiniCharacters::Tulso), 2);
    EXPECT_EQ(upgrades(), counted + 1);

    Press({"OpenCards", "KartCards", "CardSelector_Train/Foot/Upgrade", "CollectReward", "CardSelector_Train",
           "TiresCards", "CardSelector_Delna/Foot/Buy"});
    PressTwice("ConfirmCardPurchase");
    // One more attempt that goes past the buttons, for tires already bought; the gems may still
    // drop by 60 only once.
    FindComponent<CardsView>()->BuyCard(MiniTires::Delna);
    Relaunch();
    EXPECT_EQ(*Save().equippedTeam, (PlayerTeam{"111", "217", "323"}));
    EXPECT_EQ(Held(MiniKarts::Train), 0);
    EXPECT_TRUE(Save().levelData->FindOwned(MiniTires::Delna));
    EXPECT_EQ(Save().gems, gems - 60);

    Save().gems = 99;
    Press({"OpenCards", "CardSelector_Delna/Foot/Buy", "ConfirmCardPurchase"});
    EXPECT_FALSE(Save().levelData->FindOwned(MiniCharacters::Delna));
    EXPECT_EQ(Save().gems, 99);
}

TEST_F(Cards, ATradeNeverOffersMoreThanIsHeld) {
    std::vector<std::pair<int, int>> trades;
    UpgradeManager::Instance()->TradeCards(
        MiniCharacters::Tessamar, [&](int coins, const Card&, int count) { trades.emplace_back(coins, count); });
    Press({"FewerCards"});
    EXPECT_FALSE(driver.CanReach("TradeChosen"));
    // Four taps on MoreCards, but the offer stops at three cards, worth 20 coins each here. The
    // single entry in trades shows that the second tap on ConfirmCards did not trade again.
    Press({"MoreCards", "MoreCards", "MoreCards", "MoreCards", "TradeChosen"});
    PressTwice("ConfirmCards");
    EXPECT_EQ(trades, (std::vector{std::pair{60, 3}}));
}

TEST_F(Cards, ARewardDoublesOnceHoweverOftenItsAdvertIsTried) {
    const int coins = Save().coins, lifetime = Save().playerStatistics->totalCoins;
    UpgradeManager::Instance()->RewardCurrency(CurrencyType::Coins, 150, true);
    Press({"DoubleReward", "SkipAd"});
    driver.Wait(2);
    EXPECT_EQ(Save().coins, coins);
    PressTwice("DoubleReward");
    driver.Wait(6);
    EXPECT_TRUE(driver.Shows("300"));
    EXPECT_FALSE(driver.CanReach("DoubleReward"));
    // The popup shows the doubled 300 but has added only the extra 150; neither opening it nor
    // skipping the advert had added anything.
    EXPECT_EQ(Save().coins, coins + 150);
    EXPECT_EQ(Save().playerStatistics->totalCoins, lifetime + 150);
}

TEST_F(Cards, RewardsAreShownOneAfterTheOther) {
    UpgradeManager& popup = *UpgradeManager::Instance();
    popup.SetOpenCardPackView().SetupView(EUnlockType::Currency,
                                          {{25, CurrencyType::Hard_Currency}, {1, CurrencyType::TicketWSC}});
    for (const char* name : {"GEMS", "TICKET"}) {
        driver.Wait(1);
        EXPECT_TRUE(driver.Shows(name)) << name;
        driver.Press("CollectReward");
    }
    EXPECT_FALSE(popup.root->IsActive());

    popup.SetOpenCardPackView().SetupView(EUnlockType::Cards, {}, {MakeCard(MiniKarts::Train, 5)}, {4});
    driver.Wait(3);
    EXPECT_TRUE(driver.Shows("4/5"));
    EXPECT_FALSE(driver.CanReach("CollectReward"));
    driver.Wait(1);
    EXPECT_TRUE(driver.Shows("UPGRADE READY"));
    driver.Press("CollectReward");
    EXPECT_FALSE(popup.root->IsActive());
}

TEST_F(Cards, APackThatInterruptsAnotherStillOpens) {
    const int cards = AllHeld();
    Hub().CardsBundle(2, CardType::Kart);
    driver.Press("TapPack");
    Hub().CardsPack(20, 0, "CardGacha3", CharacterType::NONE);
    driver.Wait(1.1f);
    EXPECT_EQ(OpenPack(), 20);
    Hub().CardsBundle(0, CardType::Tires);
    Press({"FinishPack", "Mystery Ad"});
    EXPECT_EQ(OpenPack(), 1);
    // The kart bundle gives 2 cards, the pack that cut it short 20 and the mystery advert 1, while
    // the tires bundle of 0 adds none. The first 2 count although their pack was tapped just once.
    EXPECT_EQ(AllHeld(), cards + 23);
}

}  // namespace
}  // namespace ZurazUdez::Drive
