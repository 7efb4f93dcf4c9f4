// Screens of the menu that their buttons bring to the front, under the top bar, and the ways back out of them.
#include <gmock/gmock.h>

#include "support/Journey.h"

namespace ZurazUdez::Drive {
namespace {

using testing::ElementsAre;

class MenuStack : public testing::Test {
protected:
    MenuStack() {
        DriverOptions options;
        options.save = ProjectFolder() / "tests/fixtures/veteran.pimbo";
        driver.emplace(options);
        Play(*driver, "include Menu.drive");
    }

    // The names of the menu's last screens, the one drawn over all the others last.
    static std::vector<std::string> Front() {
        const auto& screens = Driver::FindByPath("Screens").Children();
        std::vector<std::string> names;
        for (auto screen = screens.end() - 2; screen != screens.end(); ++screen) names.push_back((*screen)->Name());
        return names;
    }

    static bool IsOpen(std::string_view object) { return Driver::FindByPath(object).IsActive(); }

    FailOnErrors failOnErrors;
    std::optional<Driver> driver;
};

TEST_F(MenuStack, TheArcadeComesToTheFrontAndEitherWayBackClosesIt) {
    driver->Press("OpenArcade");
    EXPECT_THAT(Front(), ElementsAre("Arcade Screen", "Top Bar"));
    EXPECT_TRUE(IsOpen("Main Back"));

    driver->PressKey(Key::Escape);
    EXPECT_FALSE(IsOpen("Arcade Screen"));
    EXPECT_FALSE(IsOpen("Main Back"));

    driver->Press("OpenArcade");
    driver->Press("Main Back");
    EXPECT_FALSE(IsOpen("Arcade Screen"));
    EXPECT_TRUE(driver->CanReach("OpenArcade"));
}

TEST_F(MenuStack, TheMissionsComeToTheFrontWithTheWalletOverThem) {
    driver->Press("OpenMissions");
    EXPECT_THAT(Front(), ElementsAre("Missions", "Top Bar"));
    EXPECT_TRUE(driver->CanReach("AddCoins"));
    driver->PressKey(Key::Escape);
    EXPECT_FALSE(IsOpen("Missions View"));
}

}  // namespace
}  // namespace ZurazUdez::Drive
