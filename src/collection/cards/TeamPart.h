// One character, kart or set of tires, and all the ways in which it is written: as the id of an equipped team, as a
// card's id, as a name and as a place in the roster's lists. Nothing else should take those texts apart.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "collection/cards/Roster.h"

namespace ZurazUdez {

class TeamPart {
public:
    TeamPart(MiniCharacters character) : kind(CardType::Character), value(static_cast<int>(character)) {}
    TeamPart(MiniKarts kart) : kind(CardType::Kart), value(static_cast<int>(kart)) {}
    TeamPart(MiniTires tires) : kind(CardType::Tires), value(static_cast<int>(tires)) {}

    // These two come from saves and from other players: what names no part gives the first of the kind.
    static TeamPart FromTeamId(CardType kind, std::string_view id);
    static TeamPart FromIndex(CardType kind, int index);
    // "card-108" or "108", and "Tulso Character".
    static std::optional<TeamPart> FromCardId(std::string_view id);
    static std::optional<TeamPart> FromName(std::string_view name);
    // In the roster's order.
    static std::vector<TeamPart> All(CardType kind);

    CardType Kind() const { return kind; }
    // Of MiniCharacters, MiniKarts or MiniTires.
    int Value() const { return value; }
    template <class Enum>
    Enum As() const {
        return static_cast<Enum>(value);
    }
    int Index() const;
    // 108 for Tulso, 206 for Pimbo's kart, 300 for the first tires after the default ones.
    int Number() const;
    // "108"; "-1" for the default tires.
    std::string TeamId() const;
    // "card-108".
    std::string CardId() const;
    // "Tulso", and "Tulso Character".
    std::string_view MemberName() const;
    std::string Name() const;

    bool operator==(const TeamPart&) const = default;

private:
    TeamPart(CardType kind, int value) : kind(kind), value(value) {}

    static std::optional<TeamPart> IfExists(CardType kind, int value);

    CardType kind;
    int value;
};

}  // namespace ZurazUdez
