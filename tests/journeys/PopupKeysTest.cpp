// The keys where a desktop player reaches for them: Return presses a popup's or a screen's one main button, and Escape
// buys, spends and changes nothing; on a popup that asks for a choice it means no.
#include <gmock/gmock.h>

#include "app/save/DataManager.h"
#include "engine/scene/Scenes.h"
#include "support/Journey.h"

namespace ZurazUdez::Drive {
namespace {

class PopupKeys : public testing::Test {
protected:
    void Play(const std::string& lines) { Drive::Play(*driver, lines); }

    // Waits for the control, then gives the key in its stead.
    void KeyFor(std::string_view control, Key key) {
        driver->Until([&] { return driver->CanReach(control); }, control);
        driver->Wait(1);
        driver->PressKey(key);
        driver->Wait(1);
    }

    static const SaveGame& Save() { return DataManager::LocalData(); }

    FailOnErrors failOnErrors;
    std::optional<Driver> driver{
        std::in_place,
        DriverOptions{.date = "2027-01-06T10:00:00Z", .save = ProjectFolder() / "tests/fixtures/veteran.pimbo"}};
};

TEST_F(PopupKeys, ReturnPressesTheMainButtonFromTheDaysRewardToTheRaceAndBack) {
    const int coinsBefore = (driver->Until([] { return Scenes::IsLoaded("Main Menu"); }, "the menu"), Save().coins);
    KeyFor("ClaimDailyReward", Key::Return);
    KeyFor("CollectReward", Key::Return);
    EXPECT_GT(Save().coins, coinsBefore);
    KeyFor("CloseCalendar", Key::Escape);
    Play(R"(home
            press OpenCampaign
            press CupA
            press "Race 1")");
    KeyFor("StartRace", Key::Return);
    KeyFor("StartOfferedRace", Key::Return);
    Play(R"(until no scene "Main Menu"
            autopilot on
            until control Continue 400
            autopilot off)");
    KeyFor("Continue", Key::Return);
    Play(R"(until scene "Main Menu")");
}

TEST_F(PopupKeys, ReturnStartsTheRaceThatAScreenOffersAndResumesAPausedOne) {
    // Escape, as often as it takes, back to the menu's first screen.
    const auto backHome = [&] {
        Play("home");
        for (int i = 0; i < 4 && !driver->CanReach("OpenQuickRace"); ++i) Play("key Escape press\nwait 1");
    };
    Play(R"(home
            press OpenQuickRace
            press ChooseSingleRace
            press PickRio)");
    KeyFor("RaceNow", Key::Return);
    Play(R"(until text "Lap 1 of 3" 60
            key Escape press)");
    KeyFor("Resume", Key::Return);
    EXPECT_FALSE(driver->CanReach("Resume"));
    Play("key Escape press\npress Quit");
    backHome();
    Play("clock Monday\npress OpenChampionship");
    KeyFor("RaceWeekday", Key::Return);
    Play(R"(until text "Lap 1 of 3" 60
            key Escape press
            press Quit)");
    backHome();
    Play(R"(press OpenArcade
            press PlayArcade
            autopilot on
            until control Continue 400
            autopilot off
            press Continue)");
    if (driver->CanReach("CollectLevel")) driver->Press("CollectLevel");
    KeyFor("NextRace", Key::Return);
    Play(R"(until text "Lap 1 of 3" 60)");
}

TEST_F(PopupKeys, EscapeOnAQuestionMeansNo) {
    Play(R"(home
            press OpenShop
            press BuyCardGacha2)");
    const int gemsBefore = Save().gems, coinsBefore = Save().coins;
    KeyFor("ConfirmPurchase", Key::Escape);
    EXPECT_FALSE(driver->CanReach("ConfirmPurchase"));
    EXPECT_TRUE(driver->CanReach("BuyCardGacha2"));
    // Nor does Return buy: a purchase has no main button.
    driver->Press("BuyCardGacha2");
    KeyFor("ConfirmPurchase", Key::Return);
    EXPECT_TRUE(driver->CanReach("ConfirmPurchase"));
    EXPECT_EQ(Save().gems, gemsBefore);
    EXPECT_EQ(Save().coins, coinsBefore);
}

}  // namespace
}  // namespace ZurazUdez::Drive
