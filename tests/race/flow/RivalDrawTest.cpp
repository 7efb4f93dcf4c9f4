/*
 * Calls DrawRival against fixed grids and checks which characters may come out. One test samples a
 * wide draw 2000 times; the other shrinks the pool until nothing is left to draw.
 */
#include "race/flow/RivalDraw.h"

#include "collection/cards/Roster.h"
#include "support/EngineTest.h"

namespace ZurazUdez {
namespace {

using enum MiniCharacters;
using RivalDrawTest = EngineTest;

constexpr size_t kWholeRoster = 100;

TEST_F(RivalDrawTest, NeverDrawsAFigureThatIsOnTheGridInAnyCostume) {
    const std::array grid{Pimbo, WrestlerDelna};
    std::set<MiniCharacters> drawn;
    for (int i = 0; i < 2000; ++i) drawn.insert(DrawRival(grid, kWholeRoster)->character);

    // A figure on the grid bars its other costumes too: WrestlerDelna also rules out Delna and
    // CatrinaDelna.
    for (const auto refused : {Avatar, NONE, Pimbo, WrestlerPimbo, Delna, WrestlerDelna, CatrinaDelna}) {
        EXPECT_FALSE(drawn.contains(refused)) << EnumName(refused);
    }
    EXPECT_THAT(drawn, testing::IsSupersetOf({Tulso, WrestlerTulso}));
}

TEST_F(RivalDrawTest, TakesTheLastFreeTemplateAndThenGivesUp) {
    // Two of three candidates are taken, so the random draw has one possible result.
    const std::optional<Rival> last = DrawRival(std::array{Delna, Borvandel}, 3);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->character, Tessamar);
    EXPECT_EQ(last->templateIndex, 1u);
    EXPECT_FALSE(DrawRival(std::array{Delna, Borvandel, Tessamar}, 3));
}

}  // namespace
}  // namespace ZurazUdez
