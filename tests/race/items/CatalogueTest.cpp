/*
 * Checks the item data and the rules that pick from it. RollByWeight is tried on small lists, then
 * the loaded prefabs are compared with the drivers' entries, the item kinds, the themes and the
 * multiplayer list. The last test replaces the delay table with its own to make the results exact.
 */
#include "race/data/TeamComponents.h"
#include "race/items/PowerupLapUsageDelayData.h"
#include "race/items/PowerupProbabilityData.h"
#include "race/items/Powerups.h"
#include "support/EngineTest.h"

namespace ZurazUdez {
namespace {

using ItemCatalogue = EngineTest;

TEST(ItemRoll, CountsFromTheLightestAndGivesTheShortfallToTheHeaviest) {
    const std::vector whole{0.5f, 0.3f, 0.2f}, shortOfOne{0.1f, 0.3f, 0.2f};
    // Weights add up from the smallest, giving bounds of 0.2, 0.5 and 1. A draw of 0.1 falls to
    // position 2, while 0.2 is already past the first bound and falls to position 1.
    for (const auto& [draw, position] : {std::pair{0.1f, 2}, {0.2f, 1}, {0.7f, 0}, {1.f, 0}}) {
        EXPECT_EQ(RollByWeight(whole, draw), position) << draw;
    }
    // These weights sum to 0.6, so a draw of 0.9 is past them all and goes to the heaviest, at
    // position 1.
    EXPECT_EQ(RollByWeight(shortOfOne, 0.9f), 1);
    // A weight of zero must not win, even on a draw of zero.
    EXPECT_EQ(RollByWeight(std::vector{0.f, 0.5f}, 0), 1);
    EXPECT_EQ(RollByWeight({}, 0.5f), std::nullopt);
}

TEST_F(ItemCatalogue, EveryDriverHasOneOwnItemWhichTheirCardShowsAndOddsThatAddUp) {
    for (const auto& entry : TeamComponents::Instance()->characters) {
        SCOPED_TRACE(entry->teamName);
        const auto driver = entry->Part().As<MiniCharacters>();
        std::vector<const PowerupBase*> own;
        std::array<float, 6> sums{};
        for (const PowerupBase* item : Powerups::Prefabs()) {
            if (item->IsSpecialFor(driver)) own.push_back(item);
            // Another driver's special item can't come up for this one, so it must stay out of the
            // sums.
            if (item->IsSpecial() && !item->IsSpecialFor(driver)) continue;
            for (size_t rank = 0; rank < sums.size(); ++rank) sums[rank] += item->SpawnProbability().at(rank);
        }
        ASSERT_EQ(own.size(), 1);
        EXPECT_EQ(&own[0]->Object(), &*entry->characterPowerup);
        EXPECT_FALSE(entry->GetPowerupName().empty() || entry->GetPowerupDescription().empty());
        // For each of the six ranks, the common items and the driver's own one share a probability
        // of 1.
        for (const float sum : sums) EXPECT_NEAR(sum, 1, 1e-4);
    }
}

TEST_F(ItemCatalogue, ANewPlayerCanHaveAllThatMissionsNameAndTheSurpriseBoxFindsEveryTheme) {
    using enum EPowerUps;
    const PowerupList& items = Powerups::Prefabs();
    for (const EPowerUps kind :
         {CottonCandy, GasTank, Trompo, Marbles, Ball, Newspaper, Pinata, Horn, Rocket, Chancla, Torta}) {
        const PowerupBase& item = **std::ranges::find(items, kind, &PowerupBase::powerUp);
        // Avatar stands for the new player here: an item must be common or Avatar's own.
        EXPECT_TRUE(!item.IsSpecial() || item.IsSpecialFor(MiniCharacters::Avatar)) << EnumName(kind);
    }
    for (const CharacterType theme : EnumValues<CharacterType>()) {
        EXPECT_GT(std::ranges::count(items, theme, &PowerupBase::characterType), 0) << EnumName(theme);
    }
    EXPECT_EQ(std::ranges::count(items, Health, &PowerupBase::powerUp), 0);
    EXPECT_EQ(std::ranges::count(Powerups::MultiplayerPrefabs(), Health, &PowerupBase::powerUp), 1);
    EXPECT_EQ(std::ranges::count(Powerups::MultiplayerPrefabs(), Rocket, &PowerupBase::powerUp), 0);
}

TEST_F(ItemCatalogue, ARivalsDelayKeepsToTheTable) {
    // Min equals max in each entry, so a delay picked from it is known in advance.
    Resources::Provide("PhotonPrefabs/Powerups/Powerup Lap Usage Delay Data.yaml", R"(
type: PowerupLapUsageDelayData
lap1: [{min: 1, max: 1}]
lap2: [{min: 2, max: 2}]
lap3: [{min: 3, max: 3}, {min: 4, max: 4}])");
    EXPECT_EQ(PowerupLapUsageDelayData::GetDelay(0, 3), 1);
    EXPECT_EQ(PowerupLapUsageDelayData::GetDelay(1, 0), 2);
    // Both indices stop at the last entry: lap 5 reads lap3, and 9 reads its second entry, which
    // gives 4.
    EXPECT_EQ(PowerupLapUsageDelayData::GetDelay(5, 9), 4);
}

}  // namespace
}  // namespace ZurazUdez
