// Starts the ads service for the launcher, and raises UnityAdsInitialized when it is ready.
// It can also show one ad of each kind on the service's test units, to try a port's ads out.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"
#include "services/ads/Ads.h"

namespace ZurazUdez {

class AdsInitializer : public Component {
public:
    static void Describe(Schema<AdsInitializer>& schema);

    void InitializeAdsSystem(bool coppaEnabled);
    void RequestInterstitial() { interstitial = ShowTestAd(Services::AdFormat::Interstitial, testInsterstitialID); }
    void RequestRewardedAd() { rewardedAd = ShowTestAd(Services::AdFormat::Rewarded, testRewardedID); }

private:
    void OnStart() override;
    Routine StartService(bool coppaEnabled);
    Routine LogAdvertisingId();
    std::unique_ptr<Services::Ad> ShowTestAd(Services::AdFormat format, const std::string& unitId);

    std::string appId = "zuraz-udez";
    std::string rewardedVideoID = "menu-rewarded", interstitialID = "menu-interstitial";
    std::string testRewardedID = "test-rewarded", testInsterstitialID = "test-interstitial";
    bool testMode = false;
    std::unique_ptr<Services::Ad> interstitial, rewardedAd;
};

}  // namespace ZurazUdez
