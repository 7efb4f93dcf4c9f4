// Asks the ads service for an ad on this player's behalf.
#pragma once

#include "app/save/DataManager.h"
#include "services/Phone.h"

namespace ZurazUdez {

// Tagged as child-directed for a player under 13.
inline std::unique_ptr<Services::Ad> LoadAd(Services::AdFormat format, const std::string& unitId, Rect area = {}) {
    return Services::Phone().ads->Load({format, unitId, DataManager::LocalData().coppaRestriction, area});
}

inline bool IsLoaded(const std::unique_ptr<Services::Ad>& ad) {
    return ad && ad->IsLoaded();
}

}  // namespace ZurazUdez
