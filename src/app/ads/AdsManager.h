// An ad of the main menu. Each object that offers one carries this component and calls it with its placement; when the
// ad has closed, the placement is paid or its skip is signalled. An ad that fails counts as skipped.
#pragma once

#include "app/wallet/Reward.h"
#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"
#include "services/ads/Ads.h"

namespace ZurazUdez {

class StoreItem;

class AdsManager : public Component {
public:
    // The cool-down of the shop's advert.
    static constexpr std::string_view kStoreAdTimer = "storeVideoAd";

    static void Describe(Schema<AdsManager>& schema);

    // Plays a rewarded placement: "changeTeam", "replaceMission", "mysteryItemAd", "coinsAd", "segmentationRewarded",
    // "cardPackAd", "StoreAdCoins" or "doubleAd".
    void OnUnityAdsReady(const std::string& placementId);
    // Plays the menu's interstitial, whatever the name.
    void StartAdByName(const std::string& placement);
    // Notes that the offer of coins was seen today.
    void SetAdView();
    // The shop's card that is told how its "StoreAdCoins" ended.
    void SetStoreItem(StoreItem& item);

    // "video" for the interstitial.
    std::string myPlacementId;
    int coinsPerAd = 50;

private:
    void OnEnable() override { LoadAds(); }

    void LoadAds();
    void LoadRewarded();
    void LoadInterstitial();
    void ShowRewardedIfAsked();
    void ShowInterstitialIfAsked();
    void OnFailedToLoad(const std::string& message);
    void OnFailedToShow(const std::string& message);
    void OnClosed();

    void FinishAd();
    void SkipAd();
    void FailAd();
    void EndAd();
    void PayPlacement();
    void PayStarterOffer();
    void Pay(Reward reward, std::string_view reason);
    void SignalSkip();

    std::string androidUnitId, iOSUnitId;
    std::string rewardedVideoID = "menu-rewarded", interstitialID = "menu-interstitial";
    std::string testRewardedID = "test-rewarded", testInsterstitialID = "test-interstitial";

    std::unique_ptr<Services::Ad> interstitial, rewardedAd;
    Ref<StoreItem> adItem;
    bool wasRewarded = false;
    // Asked for, and not yet shown.
    bool wasCalledRewarded = false, wasCalledInterstitial = false;
    // From the showing to the end step, during which the ad must not be replaced.
    bool isPlaying = false;
};

}  // namespace ZurazUdez
