/*
 * Checks what cards buy: unlocking a part, upgrading its stats, and moving cards that lie in the
 * wrong list. The inventory holds the cards and the level data holds what is owned. Unlocking and
 * upgrading take both and answer whether they did anything, and a refusal must leave the cards as
 * they were.
 */
#include "progression/upgrades/CardRules.h"

#include <gtest/gtest.h>

namespace ZurazUdez {
namespace {

TEST(CardRules, UnlockingTakesFiveCardsOnce) {
    PlayerInventory inventory;
    PlayerLevelData level;
    // Train has enough for two unlocks, Combi is one card short, and Airplane has no card at all.
    inventory.KartCards = {MakeCard(MiniKarts::Train, 12), MakeCard(MiniKarts::Combi, 4)};
    EXPECT_FALSE(UnlockWithCards(inventory, level, MiniKarts::Combi));
    EXPECT_FALSE(UnlockWithCards(inventory, level, MiniKarts::Airplane));
    EXPECT_TRUE(UnlockWithCards(inventory, level, MiniKarts::Train));
    // Seven cards would still pay for it, but the kart is already owned, so nothing is taken.
    EXPECT_FALSE(UnlockWithCards(inventory, level, MiniKarts::Train));
    EXPECT_EQ(CardsHeld(inventory, MiniKarts::Train), 7);
    EXPECT_EQ(CardsHeld(inventory, MiniKarts::Combi), 4);
    // One kart is owned from the start, and Train is the second.
    EXPECT_EQ(level.unlockedKarts.size(), 2);
}

TEST(CardRules, StatsRiseEvenlyUpToTheLimit) {
    PlayerInventory inventory;
    PlayerLevelData level;
    const TeamPart tulso = MiniCharacters::Tulso;
    // Tulso is owned but one card short of an upgrade. Delna has the five cards but was never
    // unlocked.
    inventory.CharacterCards = {MakeCard(tulso, 4), MakeCard(MiniCharacters::Delna, 5)};
    EXPECT_FALSE(UpgradeWithCards(inventory, level, tulso, EStat::Velocity));
    EXPECT_FALSE(UpgradeWithCards(inventory, level, MiniCharacters::Delna, EStat::Velocity));

    // 15 upgrades at 5 cards each take 75 of the 82 and leave 7. That is enough for another one,
    // so in the sixth round it is the limit that refuses and not a lack of cards.
    FindCard(inventory, tulso)->quantity = 82;
    for (int round = 0; round < 6; ++round) {
        for (const EStat stat : {EStat::Handling, EStat::Velocity}) {
            EXPECT_EQ(UpgradeWithCards(inventory, level, tulso, stat), round < 5);
            // A stat can't rise again until the other two have caught up, so the second try fails
            // at once. The acceleration below completes the round and frees all three.
            EXPECT_FALSE(UpgradeWithCards(inventory, level, tulso, stat));
        }
        EXPECT_EQ(UpgradeWithCards(inventory, level, tulso, EStat::Acceleration), round < 5);
    }
    EXPECT_TRUE(level.FindOwned(tulso)->IsFullyUpgraded());
    EXPECT_EQ(CardsHeld(inventory, tulso), 7);
}

TEST(CardRules, AMisfiledCardIsCopiedOnce) {
    PlayerInventory inventory;
    // The character and the kart share the name Pimbo, so only the kind of the card tells that the
    // second lies in the wrong list.
    inventory.CharacterCards = {MakeCard(MiniCharacters::Pimbo, 1), MakeCard(MiniKarts::Pimbo, 3)};
    EXPECT_TRUE(RefileCards(inventory));
    // The misfiled card stays where it was, so a second run has to notice the copy. Otherwise the
    // kart's 3 cards would grow with each run.
    EXPECT_FALSE(RefileCards(inventory));
    EXPECT_EQ(CardsHeld(inventory, MiniKarts::Pimbo), 3);
}

}  // namespace
}  // namespace ZurazUdez
