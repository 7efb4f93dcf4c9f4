// The equipped team as the save keeps it. Each id is a kind digit (1 character, 2 kart, 3 tires) and a two-digit
// number; the default tires are "-1" or end in 99.
#pragma once

#include <string>

namespace ZurazUdez {

struct PlayerTeam {
    std::string characterID = "100";
    std::string kartID = "200";
    std::string tiresID = "300";

    bool operator==(const PlayerTeam&) const = default;
};

}  // namespace ZurazUdez
