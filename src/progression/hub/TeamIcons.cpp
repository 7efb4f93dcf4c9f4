/*
 * Shows the sprites of the equipped team. OnStart subscribes to looksChanged and draws nothing
 * itself; from then on each signal runs Refresh, which looks all three parts up again.
 */
#include "progression/hub/TeamIcons.h"

#include "progression/hub/LevelManager.h"
#include "race/data/TeamComponents.h"

namespace ZurazUdez {

const Registered<TeamIcons> registered;

void TeamIcons::Describe(Schema<TeamIcons>& schema) {
    schema.Required("teamCharacter", &TeamIcons::teamCharacter)
        .Required("teamKart", &TeamIcons::teamKart)
        .Required("teamTires", &TeamIcons::teamTires);
}

void TeamIcons::OnStart() {
    LevelManager::Instance()->looksChanged.Add(this, &TeamIcons::Refresh);
}

void TeamIcons::Refresh() {
    // The team is read anew for each icon, so no copy of it can go stale here.
    const auto iconOf = [](CardType kind) {
        return TeamComponents::Instance()->Equipped(LevelManager::Instance()->GetPlayerTeam(), kind)->teamIcon;
    };
    teamCharacter->SetSprite(iconOf(CardType::Character));
    teamKart->SetSprite(iconOf(CardType::Kart));
    teamTires->SetSprite(iconOf(CardType::Tires));
}

}  // namespace ZurazUdez
