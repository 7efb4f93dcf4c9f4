/*
 * Checks, without starting a game, when the autopilot decides to use an item. Each row of a table
 * pairs an item with what surrounds the kart; the test looks up the item's tactic, asks whether
 * the time has come and compares the answer with the row's. Rows for one item come with both
 * answers where waiting matters, so a tactic that always or never fires fails.
 */
#include "drive/autopilot/ItemTactics.h"

namespace ZurazUdez::Drive {
namespace {

struct Case {
    const char* name;
    EPowerUps item;
    Surroundings around;
    bool isUsed;
};

// Distances are along the road; what is not given is far away.
const Case kCases[] = {
    {"a shield waits in the lead", EPowerUps::CottonCandy, {.behind = 5, .isLeading = true}, false},
    {"a shield meets a homing item", EPowerUps::CottonCandy, {.isLeading = true, .threat = 20}, true},
    {"a shield is raised against a rival on the tail", EPowerUps::CottonCandy, {.behind = 5}, true},
    {"a spinning shield goes for a rival beside", EPowerUps::Trompo, {.ahead = 3}, true},
    {"a throw waits for a rival within reach", EPowerUps::GasTank, {.ahead = 5}, false},
    {"a throw goes at a rival ahead", EPowerUps::GasTank, {.ahead = 30}, true},
    {"from the lead a throw lies in the way of those behind",
     EPowerUps::GasTank,
     {.behind = 20, .isLeading = true},
     true},
    {"marbles wait for a rival behind", EPowerUps::Marbles, {.ahead = 10}, false},
    {"marbles go down before a rival behind", EPowerUps::Marbles, {.behind = 10}, true},
    {"a rocket is no use in the lead", EPowerUps::Rocket, {.behind = 10, .isLeading = true}, false},
    {"a rocket goes for the kart ahead", EPowerUps::Rocket, {.ahead = 200}, true},
    {"a boost waits for the end of a bend", EPowerUps::Torta, {.bendAhead = -60}, false},
    {"a boost goes on a straight", EPowerUps::Torta, {.bendAhead = 5}, true},
};

TEST(ItemTactics, AGoodPlayerUsesEachItemWhenItTells) {
    for (const Case& test : kCases) {
        // A mismatch is reported under the row's name and does not stop the loop, so one run shows
        // every row that fails.
        EXPECT_EQ(IsTimeToUse(TacticFor(test.item), test.around), test.isUsed) << test.name;
    }
}

}  // namespace
}  // namespace ZurazUdez::Drive
