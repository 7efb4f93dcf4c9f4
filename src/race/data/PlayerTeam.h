// The equipped team as the save keeps it. Each id is a kind digit (1 character, 2 kart, 3 tires) and a two-digit
// number; the default tires are "-1" or end in 99.
#pragma once

#include <string>

#include "collection/cards/Roster.h"
#include "engine/storage/nrbf/NullableString.h"

namespace ZurazUdez {

struct PlayerTeam {
    Engine::NullableString characterID = "100";
    Engine::NullableString kartID = "200";
    Engine::NullableString tiresID = "300";

    std::string& IdOf(CardType kind) { return this->*MemberFor(kind); }
    const std::string& IdOf(CardType kind) const { return this->*MemberFor(kind); }

    bool operator==(const PlayerTeam&) const = default;

private:
    static Engine::NullableString PlayerTeam::*MemberFor(CardType kind) {
        if (kind == CardType::Character) return &PlayerTeam::characterID;
        return kind == CardType::Kart ? &PlayerTeam::kartID : &PlayerTeam::tiresID;
    }
};

}  // namespace ZurazUdez
