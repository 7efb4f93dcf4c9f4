// A new player on a 4:3 screen of 1024x768: the whole HUD of the tutorial race is in sight.
#include <gmock/gmock.h>

#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "support/Journey.h"

namespace ZurazUdez::Drive {
namespace {

bool LiesOnScreen(std::string_view part) {
    const auto corners = RectTransform::Of(Driver::FindByPath(part)).WorldCorners();
    const Rect screen{Vec2(0), Vec2(Shared<Screen>().size)};
    return screen.Contains(Vec2(corners[0])) && screen.Contains(Vec2(corners[2]));
}

TEST(SmallScreen, ShowsTheWholeHud) {
    FailOnErrors failOnErrors;
    Driver driver({.game = {.offline = true, .size = {1024, 768}, .sizeChosen = true}, .date = "2027-01-06T10:00:00Z"});
    Play(driver, R"(include NewPlayer.drive
                    autopilot on
                    press NextHint
                    wait 1)");
    ASSERT_EQ(Shared<Screen>().size, Vec2i(1024, 768));
    for (const char* part : {"Standing", "MiniMap", "PowerUpButton", "Skip"}) {
        EXPECT_TRUE(LiesOnScreen(part)) << part;
    }
    EXPECT_TRUE(driver.CanReach("Skip"));
}

}  // namespace
}  // namespace ZurazUdez::Drive
