/*
 * Checks which player-typed names are refused, and for which fault.
 */
#include <gtest/gtest.h>

#include "engine/core/NameRules.h"

namespace Engine {
namespace {

TEST(NameRules, RefuseEveryBlankAndEveryCharacterThatShowsNothing) {
    // Besides spaces and invisible characters this holds malformed UTF-8: a stray byte, an
    // overlong form, a cut sequence and a lone surrogate.
    for (const std::string_view name :
         {"a b c", "no\u00A0break", "wide\u3000gap", "thin\u2009one", "tab\tbed", "bell\x07", "next\u0085line",
          "zero\u200Bwidth", "join\u200Dme", "mark\uFEFF", "soft\u00ADhyphen", "turn\u202Eback", "filler\u3164",
          "bad\xff", "long\xC0\xAF", "cut\xE2\x82", "lone\xED\xA0\x80"}) {
        EXPECT_EQ(FaultOfName(name), NameFault::Blank) << name;
    }
}

TEST(NameRules, CountCharactersRatherThanBytes) {
    // "ññ" has four bytes but two characters. The last name also ends in a blank, yet Length is
    // the fault reported.
    for (const std::string_view name : {"", "ab", "ññ", "sixteen_letters_", "ñññññññññññññññ\u00A0"}) {
        EXPECT_EQ(FaultOfName(name), NameFault::Length) << name;
    }
    for (const std::string_view name :
         {"abc", "ñññññññññññññññ", "Ñandú", "coração", "Müller", "a';--", "東京レース"}) {
        EXPECT_EQ(FaultOfName(name), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace Engine
