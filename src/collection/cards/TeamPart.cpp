/*
 * Converts a part between its kind and enum value and the texts and numbers that stand for it. The
 * lookups go through IfExists, so what they return is a real roster entry, or else nothing or
 * value 0 of the kind. Reading and writing must apply the same offsets: the kind's hundreds, the
 * tires' shift by one, and the step over NONE in character indexes.
 */
#include "collection/cards/TeamPart.h"

#include <fmt/format.h>

#include "engine/Vocabulary.h"
#include "engine/core/Strings.h"

namespace ZurazUdez {

namespace {

constexpr std::string_view kCardPrefix = "card-";
constexpr std::string_view kDefaultTiresId = "-1";
constexpr int kNumbersOfAKind = 100;
constexpr int kGap = static_cast<int>(MiniCharacters::NONE);

// The default tires take no number.
int FirstNumberedValue(CardType kind) {
    return kind == CardType::Tires ? 1 : 0;
}

}  // namespace

std::optional<TeamPart> TeamPart::IfExists(CardType kind, int value) {
    const TeamPart part(kind, value);
    // The comparison covers kind and value, so tires with the same value as NONE, 10, still pass.
    if (part.MemberName().empty() || part == MiniCharacters::NONE) return std::nullopt;
    return part;
}

TeamPart TeamPart::FromTeamId(CardType kind, std::string_view id) {
    // Only the last two characters count: "108" gives 8. "-1" gives -1, which the tires' shift
    // turns into 0, the default set; unreadable text takes the same path. The max lets ids shorter
    // than two characters through whole.
    const std::optional<int> number = ParseNumber<int>(id.substr(std::max<size_t>(id.size(), 2) - 2));
    return IfExists(kind, number.value_or(-1) + FirstNumberedValue(kind)).value_or(TeamPart(kind, 0));
}

TeamPart TeamPart::FromIndex(CardType kind, int index) {
    // Index 10 becomes value 11, WrestlerDelna, since NONE takes no index. The upper bound also
    // keeps a huge index from overflowing in the addition.
    const bool isPastGap = kind == CardType::Character && index >= kGap && index < kNumbersOfAKind;
    return IfExists(kind, isPastGap ? index + 1 : index).value_or(TeamPart(kind, 0));
}

std::optional<TeamPart> TeamPart::FromCardId(std::string_view id) {
    if (id.starts_with(kCardPrefix)) id.remove_prefix(kCardPrefix.size());
    const int number = ParseNumber<int>(id).value_or(0);
    // 108 splits into 100, the kind, and 8, the value; 300 becomes tires of value 1. Unreadable
    // text counts as 0, which is no kind.
    const std::optional<CardType> kind = EnumFromInt<CardType>(number - number % kNumbersOfAKind);
    return kind ? IfExists(*kind, number % kNumbersOfAKind + FirstNumberedValue(*kind)) : std::nullopt;
}

std::optional<TeamPart> TeamPart::FromName(std::string_view name) {
    const std::vector<std::string_view> words = Split(name, ' ');
    const std::optional<CardType> kind = words.size() == 2 ? ParseEnum<CardType>(words[1]) : std::nullopt;
    if (!kind) return std::nullopt;
    for (const TeamPart& part : All(*kind)) {
        if (part.MemberName() == words[0]) return part;
    }
    return std::nullopt;
}

std::vector<TeamPart> TeamPart::All(CardType kind) {
    std::vector<TeamPart> parts;
    // Stops at the first value without a name, so the enums must run from 0 without holes. NONE
    // has a name: it doesn't end the loop, but IfExists leaves it out.
    for (int value = 0; !TeamPart(kind, value).MemberName().empty(); ++value) {
        if (const auto part = IfExists(kind, value)) parts.push_back(*part);
    }
    return parts;
}

int TeamPart::Index() const {
    return kind == CardType::Character && value > kGap ? value - 1 : value;
}

int TeamPart::Number() const {
    // NONE still uses up a number: WrestlerDelna is 111. The default tires would come out as 299,
    // which TeamId replaces.
    return static_cast<int>(kind) + value - FirstNumberedValue(kind);
}

std::string TeamPart::TeamId() const {
    return *this == MiniTires::Default ? std::string(kDefaultTiresId) : std::to_string(Number());
}

std::string TeamPart::CardId() const {
    return fmt::format("{}{}", kCardPrefix, Number());
}

std::string_view TeamPart::MemberName() const {
    switch (kind) {
        case CardType::Character: return EnumName(As<MiniCharacters>());
        case CardType::Kart: return EnumName(As<MiniKarts>());
        case CardType::Tires: return EnumName(As<MiniTires>());
    }
    return {};
}

std::string TeamPart::Name() const {
    return fmt::format("{} {}", MemberName(), EnumName(kind));
}

}  // namespace ZurazUdez
