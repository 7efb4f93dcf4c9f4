/*
 * Checks two rules of the team screen: how far a stat bar fills, and which parts may be offered to
 * a player.
 */
#include "collection/team/TeamManager.h"
#include "collection/team/TeamOffer.h"
#include "progression/hub/PlayerLevelData.h"
#include "support/EngineTest.h"

namespace ZurazUdez {
namespace {

using testing::Contains;
using testing::Not;

TEST(StatBars, FillInWholeTenthsOfTheirKindsMaximum) {
    EXPECT_FLOAT_EQ(StatBarFill(CardType::Character, EStat::Velocity, 6), 0.5f);
    EXPECT_FLOAT_EQ(StatBarFill(CardType::Character, EStat::Handling, 7), 0.5f);
    EXPECT_FLOAT_EQ(StatBarFill(CardType::Kart, EStat::Velocity, 9), 1);
    EXPECT_FLOAT_EQ(StatBarFill(CardType::Tires, EStat::Handling, 9), 1);
    // The stat matters as well as the kind: for tires, 9 handling fills the bar but 10
    // acceleration does not.
    EXPECT_FLOAT_EQ(StatBarFill(CardType::Tires, EStat::Acceleration, 10), 0.9f);
}

TEST(TeamOffers, LeaveOutWhatIsOwnedAndWhatOnlySpecialPacksHold) {
    PlayerLevelData level;
    // With no karts or tires owned, whatever is missing from those lists is held back for another
    // reason: 16 of the 19 karts remain. Characters keep the level data's default unlocks.
    level.unlockedKarts = level.unlockedTires = {};
    const std::vector<TeamPart> characters = OfferCandidates(level, CardType::Character);
    EXPECT_EQ(characters.size(), 42u);
    for (const TeamPart part : {MiniCharacters::Tulso, MiniCharacters::Zorbetto, MiniCharacters::SanValentinTulso}) {
        EXPECT_THAT(characters, Not(Contains(part)));
    }
    EXPECT_EQ(OfferCandidates(level, CardType::Kart).size(), 16u);
    EXPECT_EQ(OfferCandidates(level, CardType::Tires).size(), 22u);
}

}  // namespace
}  // namespace ZurazUdez
