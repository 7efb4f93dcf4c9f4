/*
 * Checks three foundations that the engine's content relies on: enum names and values, string
 * helpers that understand accented letters, and YAML nodes whose errors point at their source.
 */
#include <gmock/gmock.h>

#include "engine/core/EnumNames.h"
#include "engine/core/Node.h"
#include "engine/core/Strings.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Gapped { None = -1, First, Far = 100 };
enum class Wide { Low = 100, High = 300 };
// High lies at 300, so this enum declares its range; Gapped, from -1 to 100, needs no such help.
constexpr EnumRange RangeOf(Wide) {
    return {100, 300};
}

TEST(EnumNames, FindsMembersAcrossGapsAndDeclaredRanges) {
    EXPECT_EQ(EnumValues<Gapped>(), (std::vector{Gapped::None, Gapped::First, Gapped::Far}));
    EXPECT_EQ(EnumName(Wide::High), "High");
    EXPECT_EQ(ParseEnum<Wide>("Low"), Wide::Low);
    // 5 lies between two members but names none.
    EXPECT_FALSE(EnumFromInt<Gapped>(5));
}

TEST(Strings, ChangesTheCaseOfAccentedLetters) {
    // The signs ÷ and × sit among the accented letters, at the same offset as a case pair, and
    // must not be turned into each other.
    EXPECT_EQ(ToUpper("¡año, coração ÷ 2!"), "¡AÑO, CORAÇÃO ÷ 2!");
    EXPECT_EQ(ToLower("ÉPICO × 2"), "épico × 2");
}

TEST(Strings, TellsAWebAddressFromAnythingElse) {
    // The scheme is matched whatever its case.
    for (const std::string_view url : {"http://127.0.0.1:8470/", "https://host/a?b=c", "HTTPS://Host/"}) {
        EXPECT_TRUE(IsWebAddress(url)) << url;
    }
    for (const std::string_view url :
         {"", "http:/host", "ftp://host/", "file:///etc/passwd", "https://host/a b", "https://host/\n", "host:8470"}) {
        EXPECT_FALSE(IsWebAddress(url)) << url;
    }
}

TEST(Node, ErrorsNameFileAndLine) {
    const Node node = Node::Parse("a: 1\nb: [x, 2]\n", "f.yaml");
    EXPECT_EQ(node["b"].Items()[1].Int(), 2);
    EXPECT_THAT([&] { node["b"].Items()[0].Float(); }, ThrowsMessage<ContentError>(HasSubstr("f.yaml:2")));
    EXPECT_THAT([] { Node::Parse("a: 1\na: 2", "f.yaml"); }, ThrowsMessage<ContentError>(HasSubstr("twice")));
    EXPECT_THROW(Node::Parse("a: [1", "f.yaml"), ContentError);
}

}  // namespace
}  // namespace Engine
