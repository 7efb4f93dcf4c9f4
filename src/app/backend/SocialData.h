// A player's public summary, as friends would see it.
#pragma once

#include "app/save/SaveGame.h"

namespace ZurazUdez {

struct SocialData {
    static SocialData Of(const SaveGame& save);

    std::string ToJson() const;

    std::string displayName{kDefaultDisplayName};
    // From 0.
    int level = 0;
    float levelProgress = 0;
    int cupsCompleted = 0;
    int goldBarrels = 0;
    int itemsBought = 0;
    PlayerTeam equippedTeam;
    std::string avatarSkin{kDefaultAvatarSkin};
};

}  // namespace ZurazUdez
