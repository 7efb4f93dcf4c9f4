// The roster, "Team Components": an entry for every character, kart and set of tires, in the order of TeamPart::Index.
#pragma once

#include "race/data/TeamComponentData.h"

namespace ZurazUdez {

struct PlayerTeam;

struct TeamComponents {
    using Entry = std::shared_ptr<TeamComponentData>;

    static void Describe(Schema<TeamComponents>& schema);
    static TeamComponents* Instance();

    const std::vector<Entry>& OfKind(CardType kind) const;
    const Entry& Get(TeamPart part) const { return OfKind(part.Kind()).at(part.Index()); }
    const Entry& Equipped(const PlayerTeam& team, CardType kind) const;

    std::vector<Entry> characters, karts, wheels;
};

}  // namespace ZurazUdez
