/*
 * Checks that karts, characters and tires convert between ids, names and roster places without
 * loss. The two id readers treat bad input differently: an unknown team id falls back to the first
 * entry, while an unknown card id gives no part.
 */
#include "collection/cards/TeamPart.h"

#include <gtest/gtest.h>

#include "engine/Vocabulary.h"

using namespace ZurazUdez;
using enum CardType;

TEST(TeamPartTest, TeamIdsSelectTheirPlaceInTheRoster) {
    // Characters skip 110, so from 111 on the index is the number less 101: 146 gives 45. Tires
    // start with a default entry at index 0, which moves 300 to 1 and 324 to 25.
    const std::tuple<CardType, const char*, int> cases[]{
        {Character, "109", 9},
        {Character, "111", 10},
        {Character, "146", 45},
        {Kart, "212", 12},
        {Tires, "300", 1},
        {Tires, "324", 25},
        {Tires, "-1", 0},
        {Tires, "299", 0},
        // What names nothing gives the first entry.
        {Character, "110", 0},
        {Character, "147", 0},
        {Kart, "219", 0},
        {Kart, "", 0},
        {Kart, "-1", 0},
        {Tires, "3x", 0},
    };
    for (const auto& [kind, id, index] : cases) EXPECT_EQ(TeamPart::FromTeamId(kind, id).Index(), index) << id;
}

TEST(TeamPartTest, EveryWayOfWritingAPartReadsBack) {
    EXPECT_EQ(TeamPart(MiniTires::Delna).CardId(), "card-301");
    EXPECT_EQ(TeamPart(MiniCharacters::Tulso).Name(), "Tulso Character");
    for (const CardType kind : EnumValues<CardType>()) {
        for (const TeamPart& part : TeamPart::All(kind)) {
            EXPECT_EQ(TeamPart::FromTeamId(kind, part.TeamId()), part);
            EXPECT_EQ(TeamPart::FromIndex(kind, part.Index()), part);
            EXPECT_EQ(TeamPart::FromName(part.Name()), part);
            // The default tires have no card id that reads back.
            if (part != MiniTires::Default) EXPECT_EQ(TeamPart::FromCardId(part.CardId()), part);
        }
    }
    for (const char* id : {"card-110", "card-299", "card-325", "card-400", "card--100", "card-"}) {
        EXPECT_EQ(TeamPart::FromCardId(id), std::nullopt) << id;
    }
}
