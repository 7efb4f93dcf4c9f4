// The ads of a race scene: the results' rewarded ad, the pause banner, and an interstitial each for restarting and for
// leaving. Outcomes go out as events, from UnityAdReady to InterstitialAdFinish.
#pragma once

#include "engine/ui/Text.h"
#include "framework/patterns/MonoSingleton.h"
#include "services/ads/Ads.h"

namespace ZurazUdez {

class GameplayAdManager : public MonoSingleton<GameplayAdManager> {
public:
    static void Describe(Schema<GameplayAdManager>& schema);

    static std::string RewardedAdPlacement() { return "rewardedVideo"; }
    static std::string CoinAdPlacement() { return "rewardedVideo"; }
    static std::string CardPackPlacement() { return "cardPackAd"; }
    static std::string MysteryRewardPlacement() { return "mysteryItemAd"; }

    bool IsAdReady(std::string_view placement) const;
    // Requests a fresh rewarded ad.
    void OnUnityAdsReady(const std::string& placement);
    // Nothing unless the ad is ready.
    void ShowAd(std::string_view placement);

    void LoadBanner();
    void DestroyBanner() { bannerView.reset(); }

    // InterstitialAdFinish follows when the ad closes, or at once when it is not ready. Each shows once in a scene.
    void RequestPauseInterstitial() { Request(pauseInterstitial); }
    void RequestGOInterstitial() { Request(gameOverInterstitial); }

private:
    struct Interstitial {
        std::unique_ptr<Services::Ad> ad;
        // Asked for, and not yet shown.
        bool wasCalled = false;
    };

    void OnCreate() override;
    void OnStart() override;

    void OnRewardedOpening();
    void OnRewardEarned();
    void OnRewardedClosed();
    void OnRewardedFailedToLoad(const std::string& message);
    void OnRewardedFailedToShow();
    void ShowError(const std::string& details);

    void LoadInterstitial(Interstitial& interstitial, const std::string& unitId);
    Routine LoadGameOverInterstitial();
    void Request(Interstitial& interstitial);
    void Show(Interstitial& interstitial);
    void ShowThoseAskedFor();

    Ref<SceneObject> loadingScreen, errorScreen;
    Ref<Text> errorLabel;
    std::string rewardedVideoID = "race-rewarded", bannerID = "race-banner";
    std::string interstitialPauseID = "race-restart", interstitialGOID = "race-over";
    std::string testRewardedID = "test-rewarded", testInsterstitialID = "test-interstitial",
                testBannerID = "test-banner";

    std::unique_ptr<Services::Ad> rewardedAd, bannerView;
    Interstitial pauseInterstitial, gameOverInterstitial;
    std::string placementId;
    bool gotReward = false;
};

}  // namespace ZurazUdez
