// Three images that show the equipped character, kart and tires, and follow every change of the team.
#pragma once

#include "engine/ui/Image.h"

namespace ZurazUdez {

class TeamIcons : public Component {
public:
    static void Describe(Schema<TeamIcons>& schema);

    void Refresh();

private:
    void OnStart() override;

    Ref<Image> teamCharacter, teamKart, teamTires;
};

}  // namespace ZurazUdez
