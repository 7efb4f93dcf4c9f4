// The equipped team as the save keeps it. Each id is a kind digit (1 character, 2 kart, 3 tires) and a two-digit
// number; the default tires are "-1" or end in 99.
#pragma once

#include <string>

#include "collection/cards/Roster.h"

namespace ZurazUdez {

struct PlayerTeam {
    std::string characterID = "100";
    std::string kartID = "200";
    std::string tiresID = "300";

    std::string& IdOf(CardType kind) { return this->*MemberFor(kind); }
    const std::string& IdOf(CardType kind) const { return this->*MemberFor(kind); }

    bool operator==(const PlayerTeam&) const = default;

private:
    static std::string PlayerTeam::*MemberFor(CardType kind) {
        if (kind == CardType::Character) return &PlayerTeam::characterID;
        return kind == CardType::Kart ? &PlayerTeam::kartID : &PlayerTeam::tiresID;
    }
};

}  // namespace ZurazUdez
