// A character, kart or set of tires that the player owns, with the upgrades bought for it (0 to 5 of each stat).
#pragma once

#include <string>
#include "engine/storage/nrbf/NullableString.h"

namespace ZurazUdez {

struct Unlockables {
    static constexpr int kMaxUpgrades = 5;

    // The roster member and its kind: "Tulso Character", "Default Tires".
    Engine::NullableString name;
    int acceleration = 0;
    int velocity = 0;
    int handling = 0;

    bool IsFullyUpgraded() const { return acceleration + velocity + handling >= 3 * kMaxUpgrades; }
};

}  // namespace ZurazUdez
