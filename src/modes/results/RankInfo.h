// The parts of one racer's row on the results screen.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ZurazUdez {

class RankInfo : public Component {
public:
    static void Describe(Schema<RankInfo>& schema);

    void SetTextColors(Color placeColor, Color otherColor);

    Ref<Text> place, time, playerName;
    Ref<Image> container, characterIcon;
};

}  // namespace ZurazUdez
