/*
 * Takes a menu ad from loading to payment. Enabling the object preloads one ad, and a request sets
 * a flag that is used up when the ad is shown, either at once or from the loaded event. Closing a
 * rewarded ad schedules FinishAd or SkipAd, which pay or signal the skip for myPlacementId and
 * then meet in EndAd. The interstitial has no such ending: it is shown and nothing is paid.
 */
#include "app/ads/AdsManager.h"

#include "app/PreferenceKeys.h"
#include "app/ads/AdLoading.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/backend/ServerManager.h"
#include "app/popups/ErrorManager.h"
#include "app/timers/TimersManager.h"
#include "app/wallet/EconomyManager.h"
#include "engine/math/Random.h"
#include "engine/storage/Prefs.h"
#include "framework/events/EventManager.h"
#include "framework/localization/Localization.h"
#include "progression/hub/LevelManager.h"
#include "progression/offers/SegmentationManager.h"
#include "progression/packs/TimeManager.h"
#include "progression/shop/StoreItem.h"
#include "progression/upgrades/UpgradeManager.h"

namespace ZurazUdez {
namespace {

const Registered<AdsManager> registered;

// The member names are the placements' names.
enum class Placement {
    // Stands for a name that matches no other member. It is paid nothing, signals nothing, and its
    // object is switched off afterwards.
    other,
    video,
    changeTeam,
    replaceMission,
    mysteryItemAd,
    coinsAd,
    segmentationRewarded,
    cardPackAd,
    StoreAdCoins,
    doubleAd,
};

constexpr float kOutcomeDelay = 1.25f;
constexpr float kRetryDelay = 1;
constexpr float kStoreAdCoolDown = 18'000;
constexpr Reward kFirstStarterReward{5, CurrencyType::Hard_Currency};
constexpr Reward kLaterStarterReward{100, CurrencyType::Coins};

// The match is on the member's spelling, so "coinsAd" gives coinsAd, while an unlisted name gives
// other.
Placement PlacementOf(std::string_view id) {
    return ParseEnum<Placement>(id).value_or(Placement::other);
}

// The others are one-off buttons, which go with their ad.
bool StaysAfterItsAd(Placement placement) {
    using enum Placement;
    // Each placement is listed once, so the count is 1 or 0 and converts directly to the answer.
    return std::ranges::count(std::array{video, StoreAdCoins, doubleAd, changeTeam, segmentationRewarded}, placement);
}

void ShowOverlay(bool shown) {
    EventManager::TriggerEvent(EZurazUdezEvent::LoadingScreen, shown);
}

void ShowError(const std::string& message) {
    ErrorManager::Instance()->TriggerError(Localization::GetLocalizedString("ERROR_ADS", "ERRORS") + "\n" + message,
                                           false);
}

void SetFlag(std::string_view key) {
    Prefs().SetString(key, "true");
}

}  // namespace

// LoadInterstitial, FinishAd, SkipAd and FailAd are also passed to CallLater as text, so a new
// name has to be changed in both places.
void AdsManager::Describe(Schema<AdsManager>& schema) {
    schema.Field("myPlacementId", &AdsManager::myPlacementId)
        .Field("coinsPerAd", &AdsManager::coinsPerAd)
        .Field("androidUnitId", &AdsManager::androidUnitId)
        .Field("iOSUnitId", &AdsManager::iOSUnitId)
        .Field("rewardedVideoID", &AdsManager::rewardedVideoID)
        .Field("interstitialID", &AdsManager::interstitialID)
        .Field("testRewardedID", &AdsManager::testRewardedID)
        .Field("testInsterstitialID", &AdsManager::testInsterstitialID)
        .Method("OnUnityAdsReady", &AdsManager::OnUnityAdsReady)
        .Method("StartAdByName", &AdsManager::StartAdByName)
        .Method("SetAdView", &AdsManager::SetAdView)
        .Method("LoadInterstitial", &AdsManager::LoadInterstitial)
        .Method("FinishAd", &AdsManager::FinishAd)
        .Method("SkipAd", &AdsManager::SkipAd)
        .Method("FailAd", &AdsManager::FailAd);
}

void AdsManager::LoadAds() {
    // One object preloads one kind of ad: the interstitial for "video", a rewarded ad for any
    // other placement. An ad that is loaded stays, and a rewarded one that is playing is not
    // replaced even if the object is enabled again.
    if (PlacementOf(myPlacementId) == Placement::video) {
        if (!IsLoaded(interstitial)) LoadInterstitial();
    } else if (!IsLoaded(rewardedAd) && !isPlaying) {
        LoadRewarded();
    }
}

void AdsManager::LoadRewarded() {
    // A unit id set in androidUnitId takes the place of rewardedVideoID for this and later loads.
    if (!androidUnitId.empty()) rewardedVideoID = androidUnitId;
    rewardedAd = LoadAd(Services::AdFormat::Rewarded, rewardedVideoID);
    rewardedAd->loaded.Add(this, &AdsManager::ShowRewardedIfAsked);
    rewardedAd->failedToLoad.Add(this, &AdsManager::OnFailedToLoad);
    rewardedAd->failedToShow.Add(this, &AdsManager::OnFailedToShow);
    // Only noted here; the payment waits until the ad has closed.
    rewardedAd->rewardEarned.Add(this, [this] { wasRewarded = true; });
    rewardedAd->closed.Add(this, &AdsManager::OnClosed);
}

void AdsManager::LoadInterstitial() {
    interstitial = LoadAd(Services::AdFormat::Interstitial, interstitialID);
    interstitial->loaded.Add(this, &AdsManager::ShowInterstitialIfAsked);
    // A failed load is tried again after the delay, as often as it fails. The request flag is
    // untouched, so an interstitial asked for meanwhile still shows once a load succeeds.
    interstitial->failedToLoad.Add(this, [this] { CallLater("LoadInterstitial", kRetryDelay); });
}

void AdsManager::OnUnityAdsReady(const std::string& placementId) {
    // isPlaying stays set through the delay after closing, so a second tap can't change the
    // placement before the first is settled.
    if (isPlaying) return;
    myPlacementId = placementId;
    ShowOverlay(true);
    wasRewarded = false;
    // Set before the load, because the loaded event shows the ad only if it finds this flag.
    wasCalledRewarded = true;
    if (IsLoaded(rewardedAd)) {
        ShowRewardedIfAsked();
    } else {
        LoadRewarded();
    }
}

void AdsManager::StartAdByName(const std::string&) {
    wasCalledInterstitial = true;
    // If the ad isn't loaded yet, the flag stays set and the loaded event shows it.
    if (IsLoaded(interstitial)) ShowInterstitialIfAsked();
}

void AdsManager::SetAdView() {
    SetFlag(PreferenceKeys::kCoinAdPopup);
}

void AdsManager::SetStoreItem(StoreItem& item) {
    // EndAd clears this, so the card has to be set again for each ad.
    adItem = &item;
}

void AdsManager::ShowRewardedIfAsked() {
    // The exchange reads and clears the flag in one step. A preloaded ad that nobody has asked for
    // stops here and stays ready for OnUnityAdsReady.
    if (!std::exchange(wasCalledRewarded, false)) return;
    isPlaying = true;
    rewardedAd->Show();
}

void AdsManager::ShowInterstitialIfAsked() {
    if (std::exchange(wasCalledInterstitial, false)) interstitial->Show();
}

void AdsManager::OnFailedToLoad(const std::string& message) {
    ShowOverlay(false);
    // A failed preload stays silent. The error and the skip signal are for a player who asked for
    // the ad and is waiting.
    if (!std::exchange(wasCalledRewarded, false)) return;
    ShowError(message);
    SignalSkip();
}

void AdsManager::OnFailedToShow(const std::string& message) {
    ShowError(message);
    // The error appears at once, but the skip follows after the delay, and isPlaying holds until
    // then.
    CallLater("FailAd", kOutcomeDelay);
}

void AdsManager::OnClosed() {
    // The choice is made at the moment of closing, so the reward must have been earned by then.
    CallLater(wasRewarded ? "FinishAd" : "SkipAd", kOutcomeDelay);
}

void AdsManager::FinishAd() {
    wasRewarded = false;
    ShowOverlay(false);
    CountWatchedAd();
    Guarded([this] { PayPlacement(); });
    // Comes after the payment because it clears adItem, which a StoreAdCoins payment still uses.
    // SkipAd keeps the same order for its signal.
    EndAd();
}

void AdsManager::SkipAd() {
    ShowOverlay(false);
    SignalSkip();
    EndAd();
}

void AdsManager::FailAd() {
    Log::Warning("The ad did not finish due to an error.");
    SkipAd();
}

void AdsManager::EndAd() {
    isPlaying = false;
    adItem = nullptr;
    // For example, the coinsAd button disappears after its ad, paid or skipped, while the
    // StoreAdCoins card stays.
    if (!StaysAfterItsAd(PlacementOf(myPlacementId))) Object().SetActive(false);
}

void AdsManager::PayPlacement() {
    switch (PlacementOf(myPlacementId)) {
        // The event carries the amount, 50 by default, when paid; SignalSkip sends the same event
        // with -1.
        case Placement::changeTeam: return EventManager::TriggerEvent(EZurazUdezEvent::PremiumAd, coinsPerAd);
        case Placement::replaceMission: return EventManager::TriggerEvent(EZurazUdezEvent::PurchaseSuccessful);
        case Placement::doubleAd: return EventManager::TriggerEvent(EZurazUdezEvent::DoubleRewardAd, true);
        case Placement::segmentationRewarded: return PayStarterOffer();
        case Placement::mysteryItemAd:
            LevelManager::Instance()->CardsBundle(1, Random().Pick(kCardTypes));
            SetFlag(PreferenceKeys::kMysteryAd);
            return AnalyticsManager::ReportAnalyticsEvent_Ads(EAnalyticsEvent_Ads::Ads_Reward_Card, {{"count", 1}});
        case Placement::coinsAd:
            Pay({coinsPerAd, CurrencyType::Coins}, "Watch AD for coins.");
            SetFlag(PreferenceKeys::kCoinAds);
            return AnalyticsManager::ReportAnalyticsEvent_Ads(EAnalyticsEvent_Ads::Ads_Reward_Coins, {{"count", 1}});
        case Placement::cardPackAd:
            LevelManager::Instance()->OpenLevelCardPack();
            TimeManager::Instance()->ClaimCardPack();
            return SetFlag(PreferenceKeys::kCardPackAds);
        case Placement::StoreAdCoins:
            Pay({coinsPerAd, CurrencyType::Coins}, "Watch Store AD for coins.");
            // The cool-down starts even when no card was set; the card is told only if there is
            // one.
            TimersManager::Instance()->StartTimer(kStoreAdTimer, kStoreAdCoolDown);
            if (adItem) adItem->StartTimingProcess();
            return;
        default: return;
    }
}

void AdsManager::PayStarterOffer() {
    // Read before the flag is written on the next line, or the first reward would never be given.
    // The first time pays 5 Hard_Currency, and each later time 100 Coins.
    const Reward reward = Prefs().HasKey(SegmentationManager::kRewardedKey) ? kLaterStarterReward : kFirstStarterReward;
    SetFlag(SegmentationManager::kRewardedKey);
    Pay(reward, "Watch AD for currency");
    AnalyticsManager::ReportAnalyticsEvent_Ads(
        EAnalyticsEvent_Ads::Ads_Segmentation_Rewarded,
        {{"currency", std::string(EnumName(reward.currency))}, {"quantity", reward.quantity}});
    if (auto* offers = FindComponent<SegmentationManager>()) offers->RejectOffer();
}

void AdsManager::Pay(Reward reward, std::string_view reason) {
    // Lives until Pay returns, so it spans the wallet, the reward count and the popup. It needs
    // its name: an unnamed temporary would end on this line.
    const ServerManager::SavedTogether together;
    EconomyManager::AddCurrency(reward.currency, reward.quantity, reason);
    LevelManager::CountReward(reward);
    if (UpgradeManager* popup = UpgradeManager::Existing()) popup->RewardCurrency(reward.currency, reward.quantity);
}

void AdsManager::SignalSkip() {
    constexpr int kNoTeamPart = -1;
    switch (PlacementOf(myPlacementId)) {
        case Placement::changeTeam: return EventManager::TriggerEvent(EZurazUdezEvent::PremiumAd, kNoTeamPart);
        case Placement::replaceMission: return EventManager::TriggerEvent(EZurazUdezEvent::PurchaseFailed);
        case Placement::doubleAd: return EventManager::TriggerEvent(EZurazUdezEvent::DoubleRewardAd, false);
        case Placement::StoreAdCoins:
            if (adItem) adItem->Reset();
            return;
        // The remaining placements have nobody to tell, so a skip passes without a signal.
        default: return;
    }
}

}  // namespace ZurazUdez
