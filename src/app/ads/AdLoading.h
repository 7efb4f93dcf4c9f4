// What the menu's ads and the race's share: asking for one on this player's behalf, and counting those that paid.
#pragma once

#include "app/PreferenceKeys.h"
#include "app/save/DataManager.h"
#include "engine/storage/Prefs.h"
#include "services/Phone.h"

namespace ZurazUdez {

// Tagged as child-directed for a player under 13.
inline std::unique_ptr<Services::Ad> LoadAd(Services::AdFormat format, const std::string& unitId, Rect area = {}) {
    return Services::Phone().ads->Load({format, unitId, DataManager::LocalData().coppaRestriction, area});
}

inline bool IsLoaded(const std::unique_ptr<Services::Ad>& ad) {
    return ad && ad->IsLoaded();
}

inline void CountWatchedAd() {
    Prefs().SetInt(PreferenceKeys::kAdsWatched, Prefs().GetInt(PreferenceKeys::kAdsWatched) + 1);
}

}  // namespace ZurazUdez
