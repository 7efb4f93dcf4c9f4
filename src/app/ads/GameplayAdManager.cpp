/*
 * Loads and shows a race's ads and turns their callbacks into events. The two interstitials load
 * once each, at the start of the scene and a second later, and wait to be requested. A rewarded ad
 * is loaded afresh by OnUnityAdsReady, announced by UnityAdReady, and then shown by ShowAd.
 * gotReward carries the result from the earning to the closing, where it decides between
 * UnityAdFinish and UnityAdSkip.
 */
#include "app/ads/GameplayAdManager.h"

#include "app/ads/AdLoading.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"

namespace ZurazUdez {

using Services::AdFormat;

namespace {

const Registered<GameplayAdManager> registered;

const Vec2 kBannerCorner{50, 75}, kBannerSize{300, 250};
constexpr float kSecondsBetweenLoads = 1;

auto Raise(EZurazUdezEvent event) {
    // Captures the event by value, because the handler is called long after Raise has returned.
    return [event] { EventManager::TriggerEvent(event); };
}

}  // namespace

void GameplayAdManager::Describe(Schema<GameplayAdManager>& schema) {
    schema.Required("loadingScreen", &GameplayAdManager::loadingScreen)
        .Required("errorScreen", &GameplayAdManager::errorScreen)
        .Required("errorLabel", &GameplayAdManager::errorLabel)
        .Field("rewardedVideoID", &GameplayAdManager::rewardedVideoID)
        .Field("interstitialPauseID", &GameplayAdManager::interstitialPauseID)
        .Field("interstitialGOID", &GameplayAdManager::interstitialGOID)
        .Field("bannerID", &GameplayAdManager::bannerID)
        .Field("testRewardedID", &GameplayAdManager::testRewardedID)
        .Field("testInsterstitialID", &GameplayAdManager::testInsterstitialID)
        .Field("testBannerID", &GameplayAdManager::testBannerID)
        .Method("LoadBanner", &GameplayAdManager::LoadBanner);
}

void GameplayAdManager::OnCreate() {
    MonoSingleton::OnCreate();
    // Must come before the first load: LoadAd reads the child restriction from this data to tag
    // its request.
    DataManager::Load();
    LoadInterstitial(pauseInterstitial, interstitialPauseID);
}

void GameplayAdManager::OnStart() {
    StartRoutine(LoadGameOverInterstitial());
}

bool GameplayAdManager::IsAdReady(std::string_view) const {
    // The placement is not looked at, since one rewarded ad serves them all. Before the first
    // OnUnityAdsReady there is no ad, and the answer is false.
    return IsLoaded(rewardedAd);
}

void GameplayAdManager::OnUnityAdsReady(const std::string& placement) {
    // Kept in a member because the loaded handler sends it later. A second call before the load
    // ends replaces both the name and the ad.
    placementId = placement;
    rewardedAd = LoadAd(AdFormat::Rewarded, rewardedVideoID);
    rewardedAd->loaded.Add(this, [this] { EventManager::TriggerEvent(EZurazUdezEvent::UnityAdReady, placementId); });
    rewardedAd->failedToLoad.Add(this, &GameplayAdManager::OnRewardedFailedToLoad);
    rewardedAd->opening.Add(this, &GameplayAdManager::OnRewardedOpening);
    rewardedAd->failedToShow.Add(this, &GameplayAdManager::OnRewardedFailedToShow);
    rewardedAd->rewardEarned.Add(this, &GameplayAdManager::OnRewardEarned);
    rewardedAd->closed.Add(this, &GameplayAdManager::OnRewardedClosed);
}

void GameplayAdManager::ShowAd(std::string_view) {
    if (IsLoaded(rewardedAd)) rewardedAd->Show();
}

void GameplayAdManager::OnRewardedOpening() {
    // Cleared at each opening, so a reward from an earlier ad can't make a skipped one count as
    // finished.
    gotReward = false;
    loadingScreen->SetActive(true);
    EventManager::TriggerEvent(EZurazUdezEvent::UnityAdStart);
}

void GameplayAdManager::OnRewardEarned() {
    gotReward = true;
    // Counted when the reward is earned, not at closing.
    CountWatchedAd();
}

void GameplayAdManager::OnRewardedClosed() {
    loadingScreen->SetActive(false);
    EventManager::TriggerEvent(gotReward ? EZurazUdezEvent::UnityAdFinish : EZurazUdezEvent::UnityAdSkip);
}

void GameplayAdManager::OnRewardedFailedToLoad(const std::string& message) {
    // The line break puts the service's message below the translated text.
    ShowError("\n" + message);
}

void GameplayAdManager::OnRewardedFailedToShow() {
    Log::Warning("The ad did not finish due to an error.");
    ShowError("");
}

void GameplayAdManager::ShowError(const std::string& details) {
    EventManager::TriggerEvent(EZurazUdezEvent::UnityAdError);
    errorLabel->SetText(Localization::GetLocalizedString("ERROR_REWARD", "ERRORS") + details);
    loadingScreen->SetActive(false);
    errorScreen->SetActive(true);
}

void GameplayAdManager::LoadBanner() {
    // The old banner is released before the new one is requested, so the two never exist together.
    DestroyBanner();
    // The area is given by two opposite corners, not a corner and a size: (50, 75) and (350, 325).
    bannerView = LoadAd(AdFormat::Banner, bannerID, {kBannerCorner, kBannerCorner + kBannerSize});
    bannerView->failedToLoad.Add(this, [](const std::string& message) { Log::Warning("No banner: {}", message); });
    bannerView->closed.Add(this, &GameplayAdManager::DestroyBanner);
}

void GameplayAdManager::LoadInterstitial(Interstitial& interstitial, const std::string& unitId) {
    interstitial.ad = LoadAd(AdFormat::Interstitial, unitId);
    interstitial.ad->loaded.Add(this, &GameplayAdManager::ShowThoseAskedFor);
    interstitial.ad->failedToLoad.Add(this, Raise(EZurazUdezEvent::InterstitialAdError));
    interstitial.ad->opening.Add(this, Raise(EZurazUdezEvent::InterstitialAdStart));
    // Failing to show ends like closing, so whoever waits for InterstitialAdFinish can go on in
    // both cases.
    interstitial.ad->failedToShow.Add(this, Raise(EZurazUdezEvent::InterstitialAdFinish));
    interstitial.ad->closed.Add(this, Raise(EZurazUdezEvent::InterstitialAdFinish));
}

Routine GameplayAdManager::LoadGameOverInterstitial() {
    // Keeps the second interstitial's request a second apart from the one made in OnCreate.
    co_await Seconds(kSecondsBetweenLoads);
    LoadInterstitial(gameOverInterstitial, interstitialGOID);
}

void GameplayAdManager::Request(Interstitial& interstitial) {
    DestroyBanner();
    // Set before Show, which clears it only if the ad is really shown.
    interstitial.wasCalled = true;
    Show(interstitial);
}

void GameplayAdManager::Show(Interstitial& interstitial) {
    // The caller is released at once instead of waiting for a load. wasCalled stays set, so
    // ShowThoseAskedFor can still show the ad when it arrives.
    if (!IsLoaded(interstitial.ad)) return EventManager::TriggerEvent(EZurazUdezEvent::InterstitialAdFinish);
    interstitial.wasCalled = false;
    interstitial.ad->Show();
}

void GameplayAdManager::ShowThoseAskedFor() {
    // Both interstitials report their loading here without saying which one it was, so the flags
    // decide.
    if (pauseInterstitial.wasCalled) Show(pauseInterstitial);
    if (gameOverInterstitial.wasCalled) Show(gameOverInterstitial);
}

}  // namespace ZurazUdez
