// The calendar, the missions, the shop and the news, by taps alone: against the real backend, a lying one and none.
#include <gmock/gmock.h>

#include "app/menu/BackStack.h"
#include "app/save/DataManager.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Queries.h"
#include "engine/ui/Text.h"
#include "support/Journey.h"
#include "support/StubServer.h"

namespace ZurazUdez::Drive {
namespace {

// In seconds, the unit that the clock command moves the game's time by.
constexpr int kDay = 86'400;

class Rewards : public testing::Test {
protected:
    // Not done in a SetUp, because tests differ in their game options. Until it has run, or a test
    // has filled the driver itself, Play and PressTwice have no driver to work on.
    void Launch(GameOptions game = {}) {
        driver.emplace(DriverOptions{.game = std::move(game),
                                     .date = "2027-01-06T10:00:00Z",
                                     .save = ProjectFolder() / "tests/fixtures/veteran.pimbo"});
    }

    void Play(const std::string& lines) { Drive::Play(*driver, lines); }

    // Two fingers at once, so that nothing has a frame in which to cover the control.
    void PressTwice(const std::string& control) {
        driver->Until([&] { return driver->CanReach(control); }, control);
        driver->Wait(1);
        // The point is worked out once and both taps are posted before the next Wait runs a frame.
        // Looking the control up again for the second tap could fail, as the first may have closed
        // its popup.
        const Vec2 point = TapPoint(Driver::FindByPath(control)).value();
        Input().PostTap(point);
        Input().PostTap(point);
        driver->Wait(0.1f);
    }

    // The live save, not a copy: a test that compares before and after has to copy the numbers out
    // first.
    static SaveGame& Save() { return DataManager::LocalData(); }
    // Adds up quantities over the three kinds, so a second copy of a card already held counts too.
    static int Cards() {
        const PlayerInventory& held = *Save().inventory;
        int count = 0;
        for (const auto& cards : {held.CharacterCards, held.KartCards, held.TiresCards}) {
            for (const Card& card : cards) count += card.quantity;
        }
        return count;
    }

    // Declared before the driver and so destroyed after it.
    FailOnErrors failOnErrors;
    std::optional<Driver> driver;
};

TEST_F(Rewards, TheCalendarPaysEachDayOnceAndStartsOverAfterDayFourteenOrAMissedDay) {
    Launch();
    // Neither the back key nor quitting gets past an unclaimed reward.
    Play(R"(until control ClaimDailyReward
            expect no control CloseCalendar
            restart)");
    // One row for each claim: the coins and gems it pays, and how many days the clock then moves.
    // Rows 1 to 14 are the full calendar and row 15 starts over at 100. Row 16 moves on two days,
    // which misses one, so row 17 pays 100 again instead of 300. Its 0 days leave the game on a
    // day already claimed, for the checks after the loop.
    const struct {
        int coins, gems = 0, daysToNext = 1;
    } days[] = {{100},  {200}, {300},  {400},  {0, 3}, {500}, {600},       {700},      {800},
                {0, 4}, {900}, {1000}, {1100}, {0, 5}, {100}, {200, 0, 2}, {100, 0, 0}};
    for (const auto& day : days) {
        driver->UntilScene("Main Menu");
        const int coins = Save().coins, gems = Save().gems, totalGems = Save().playerStatistics->totalGems;
        PressTwice("ClaimDailyReward");
        // The restart comes right after the taps, with no reward collected on screen, so the sums
        // below hold only if the claim itself saved the payment.
        Play(fmt::format("clock {}\nrestart", day.daysToNext * kDay));
        // Fatal, since each later row builds on the day before it.
        ASSERT_EQ(Save().coins - coins, day.coins);
        ASSERT_EQ(Save().gems - gems, day.gems);
        ASSERT_EQ(Save().playerStatistics->totalGems - totalGems, day.gems);
    }
    // The countdown runs a full day from the last claim, not to midnight: an hour and some seconds
    // later it shows 22:59. Another 90000 seconds, or 25 hours, take it past its end, where it has
    // to stand at zero and not run below.
    Play(R"(until control NameLater
            wait 2
            expect no control ClaimDailyReward
            home
            clock 3600
            press OpenCalendar
            expect text 22:59:
            clock 90000
            until text 00:00:00 2
            key Escape press
            expect control OpenCalendar)");
}

TEST_F(Rewards, AMissionIsFinishedInRacesAndClaimedOnce) {
    Launch();
    // One run and two retries make the 3/3 expected below, so a retried race has to count towards
    // the mission like a new one.
    Play(R"(home
            expect save.activeMissionIDs.0 Races_Played
            press OpenQuickRace
            press ChooseSingleRace
            press PickPimbopulco
            press RaceNow
            autopilot on
            press Retry 400
            until no control Retry
            wait 20
            press Retry 400
            until no control Retry
            wait 20
            include Race.drive
            home
            press DeclineCoins)");
    while (BackStack::Count() > 0) driver->PressKey(Key::Escape);
    Play("wait 1");
    EXPECT_TRUE(Driver::FindByPath("OpenMissions/Alert").IsActive());
    const int gems = Save().gems, gemsEarned = Save().playerStatistics->totalGems;
    Play("press OpenMissions\nexpect text 3/3");
    PressTwice("Mission 1/Claim");
    Play("restart");
    // A second payment from the double tap would make this 6.
    EXPECT_EQ(Save().gems, gems + 3);
    // The profile's "Gems earned" counts it too.
    EXPECT_EQ(Save().playerStatistics->totalGems, gemsEarned + 3);
    // The claimed mission has left its slot, so it cannot be claimed there again after the
    // restart.
    EXPECT_NE(Save().activeMissionIDs[0], "Races_Played");
}

TEST_F(Rewards, AMissionIsSwappedFreeTwiceADayAndOtherwiseOnlyForAWholeAdvert) {
    Launch();
    Play(R"(home
            press OpenMissions
            press "Mission 1/Swap"
            expect text "a free swap every")");
    PressTwice("SwapMission");
    // Mission 1 took the free swap, so mission 2 is offered one for an advert. Skipping that
    // advert leaves Coins in the slot, even after a purchase in between; letting the next one play
    // to its end swaps it. The free swap returns after half a day, 43200 seconds, and the clock
    // moves one second more.
    Play(R"(expect save.activeMissionIDs.0 != Races_Played
            press "Mission 2/Swap"
            expect text "used your free swap"
            press SwapMission
            press SkipAd
            press AddCoins
            press BuyCoinPack_A
            press ConfirmPurchase
            press CollectReward
            expect save.activeMissionIDs.1 Coins
            key Escape press
            press "Mission 2/Swap"
            press SwapMission
            until save.activeMissionIDs.1 != Coins 8
            clock 43201
            press "Mission 3/Swap"
            expect text "a free swap every")");
}

TEST_F(Rewards, APackIsPaidOnceAndKeptThroughQuittingAndOneTooDearIsRefused) {
    Launch();
    Play("home\npress OpenShop\npress PacksTab\npress BuyCardGacha3\nexpect text \"Grand Parade Pack for 32\"");
    const int cards = Cards();
    PressTwice("ConfirmPurchase");
    // The pack costs 32 gems, so 698 are left of 730; paying twice would leave 666. The restart
    // comes before the pack is opened, so its 20 cards must already be in the save.
    Play("restart\nhome\nexpect save.gems 698\npress AddCoins");
    EXPECT_EQ(Cards(), cards + 20);

    // Each of these packs takes 60 gems and gives 12000 coins. Eleven bring 698 gems down to 38,
    // too few for the twelfth, which must end in the error and leave both sums as they were.
    for (int pack = 0; pack < 11; ++pack) Play("press BuyCoinPack_C\npress ConfirmPurchase\npress CollectReward");
    Play(R"(press BuyCoinPack_C
            press ConfirmPurchase
            press Error/Window/Buttons/Okay
            until text "won by playing"
            expect save.gems 38
            expect save.coins 180350
            press LeaveShop
            until control OpenSettings 1
            expect no control "Main Back")");
}

TEST_F(Rewards, TheShopsAdvertPaysEveryFiveHoursAndItsEditorsLeadBackToIt) {
    Launch();
    // The first advert is skipped and pays nothing, so the pack can be tapped again at once.
    Play(R"(home
            press AddCoins
            press BuyCoinPack_ADS
            press ConfirmPurchase
            press SkipAd
            press BuyCoinPack_ADS)");
    PressTwice("ConfirmPurchase");
    // One payment of 20 coins on top of 48350, in spite of the double tap. The pack is then gone
    // for five hours, until the clock moves 18000 seconds. A single Escape has to reach the menu's
    // first screen, so the visits to the editors must leave nothing behind on the way back.
    Play(R"(press CollectReward
            expect save.coins 48370
            press StyleTab
            press CustomizeKart
            press Header/Back
            press CustomizeAvatar
            press Header/Back
            press CoinsTab
            expect text 04:59:
            expect no control BuyCoinPack_ADS
            clock 18000
            until control BuyCoinPack_ADS 2
            key Escape press
            expect control OpenShop
            expect no control "Main Back")");
}

TEST_F(Rewards, TheNewsOpenOnceSellAndLeadToAnEditor) {
    Launch();
    Play(R"(press ClaimDailyReward
            press CollectReward
            press CloseCalendar
            press NameLater
            press BuyCoinPack_B)");
    PressTwice("ConfirmPurchase");
    // The pack was bought once, for 25 gems. After the restart OpenNews can be reached within a
    // second, which it could not if the news had opened by themselves again. The last lines change
    // the language while the game runs, and the news have to follow without another restart.
    Play(R"(expect save.gems 705
            expect save.coins 53350
            restart
            press NameLater
            wait 1
            press OpenNews 1
            press "News 5/Sheet/GoToEditor"
            press Header/Back
            press OpenSettings
            press PreviousLanguage
            key Escape press
            press OpenNews
            until text "¡Vístete de fiesta!" 2)");
}

TEST_F(Rewards, OfflineTheShopSellsFromTheSavedListing) {
    Launch({.offline = true});
    // The purchase goes through without a backend: 5 gems for 1000 coins. The news have no such
    // fallback and end in a message to dismiss.
    Play(R"(home
            expect save.coins 48350
            press OpenShop
            press PacksTab
            expect no control BuyCardGacha1
            expect control BuyCardSanValentin
            press CoinsTab
            press BuyCoinPack_A
            press ConfirmPurchase
            press CollectReward
            expect save.coins 49350
            expect save.gems 725
            key Escape press
            press OpenNews
            until control Okay 2)");
}

TEST_F(Rewards, ABackendsBadAnswersLeaveTheListingAndSkipTheNews) {
    // A picture is 4 by 4 pixels, or 4000 wide where the address asks for the huge one.
    const StubServer pictures([](const std::string& request) {
        return StubServer::Answer(200, Bitmap({Contains(request, "/huge") ? 4000 : 4, 4}).EncodePng());
    });
    const StubServer backend([&](const std::string& request) {
        // Every request gets this same successful answer, with nothing in its script data; only
        // the news request has its data replaced.
        Json answer = {{"success", 1},
                       {"data", {{"access_token", "t"}, {"user", {{"player_id", "p"}}}, {"scriptData", "{}"}}}};
        if (Contains(request, "/news/get/")) {
            answer["data"] = {{{"id", 1}, {"image", "file:///etc/hostname"}},
                              {{"id", 2}, {"image", pictures.Url() + "huge"}},
                              {{"id", 3}, {"image", pictures.Url()}, {"category_id", 99}, {"title", "<br>"}},
                              {{"id", 4}, {"image", pictures.Url()}, {"category_id", 3}, {"item_id", "Unlisted"}},
                              {{"id", 5}, {"image", pictures.Url()}, {"category_id", 3}, {"item_id", "CoinPack_A"}}};
        }
        return StubServer::Answer(200, answer.dump());
    });
    // Built here and not by Launch, which has no way to ask for real time.
    driver.emplace(DriverOptions{.game = {.backendUrl = backend.Url()},
                                 .realtime = true,
                                 .save = ProjectFolder() / "tests/fixtures/veteran.pimbo"});
    driver->UntilScene("Main Menu");
    // A copy, to compare with the live save at the end.
    const std::string listing = Save().gsStoreListing;
    driver->Until([] { return Prefs().HasKey("News"); }, "the news");
    // Items 1 and 2 are dropped for their pictures: one is not a web address, the other is too
    // large. An unknown category or an unlisted pack does not drop an item; item 4 only loses its
    // Buy button.
    EXPECT_EQ(Prefs().GetString("News"), "3|4|5|");
    EXPECT_FALSE(Driver::FindByPath("News 4/Sheet/Buy").IsActive());
    EXPECT_EQ(Driver::FindByPath("News 3/Category/Label").RequireComponent<Text>().GetText(), "")
        << "a category that came later has no text yet";
    const SceneObject& wholePrice = Driver::FindByPath("News 5/Sheet/BuyCoinPack_A/Face/Whole Price");
    EXPECT_TRUE(wholePrice.IsActive()) << "with no discount, the price it was is the price it is";
    EXPECT_EQ(wholePrice.RequireComponent<Text>().GetText(), "5");
    Play("home\npress AddCoins\nuntil control BuyCoinPack_A");
    EXPECT_EQ(Save().gsStoreListing, listing);
}

}  // namespace
}  // namespace ZurazUdez::Drive
