// The HUD's sign of a homing item that is chasing the player. The item destroys it.
#pragma once

#include "engine/ui/Image.h"

namespace ZurazUdez {

class PowerUpWarning : public Component {
public:
    static void Describe(Schema<PowerUpWarning>& schema) { schema.Required("icon", &PowerUpWarning::icon); }

    Ref<Image> icon;
};

}  // namespace ZurazUdez
