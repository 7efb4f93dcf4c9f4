/*
 * Loads the roster's three lists and checks them against TeamPart::All. Get finds an entry by its
 * index alone, so the check on order is what makes that lookup return the right part. Equipped
 * turns a saved id into a part, then goes the same way.
 */
#include "race/data/TeamComponents.h"

#include "race/data/PlayerTeam.h"

namespace ZurazUdez {

namespace {

void CheckOrder(const TeamComponents& roster) {
    for (const CardType kind : EnumValues<CardType>()) {
        // Compares the parts of the entries, not the pointers. Lists of different length are
        // unequal too, so a missing, repeated or swapped entry throws.
        if (!std::ranges::equal(roster.OfKind(kind), TeamPart::All(kind), {}, &TeamComponentData::Part)) {
            throw ContentError(fmt::format("each {} must be listed once, in order", EnumName(kind)));
        }
    }
}

const Registered<TeamComponents> registered;

}  // namespace

void TeamComponents::Describe(Schema<TeamComponents>& schema) {
    schema.Field("characters", &TeamComponents::characters).Field("karts", &TeamComponents::karts);
    schema.Field("wheels", &TeamComponents::wheels).AfterLoad(CheckOrder);
}

TeamComponents* TeamComponents::Instance() {
    return Resources::Only<TeamComponents>("Team Components", "No Team Components found!.");
}

const std::vector<TeamComponents::Entry>& TeamComponents::OfKind(CardType kind) const {
    return kind == CardType::Character ? characters : kind == CardType::Kart ? karts : wheels;
}

const TeamComponents::Entry& TeamComponents::Equipped(const PlayerTeam& team, CardType kind) const {
    return Get(TeamPart::FromTeamId(kind, team.IdOf(kind)));
}

}  // namespace ZurazUdez
