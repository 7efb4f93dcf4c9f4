// The desktop's ads: the game's own drawn adverts, which need no network and know nothing of the player.
#pragma once

#include "services/ads/Ads.h"

namespace Services {

class HouseAds : public AdsService {
public:
    Future<bool> Initialize(bool) override { return Future<bool>::Of(true); }
    Future<AdvertisingId> RequestAdvertisingId() override { return Future<AdvertisingId>::Of({}); }
    std::unique_ptr<Ad> Load(const AdRequest& request) override;
};

}  // namespace Services
