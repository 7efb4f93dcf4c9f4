/*
 * Plays rewarded and interstitial ads through the menu's and the race's ad managers and checks
 * what they pay and announce. The tests start an ad by calling a manager, let game time pass or
 * tap a control, then read the save, the preferences and the recorded events. Taking the events
 * also empties the recorder, so each check sees just what happened since the one before.
 */
#include "app/ads/AdsManager.h"
#include "app/ads/GameplayAdManager.h"
#include "app/popups/ErrorManager.h"
#include "app/save/DataManager.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Queries.h"
#include "services/Phone.h"
#include "services/ads/HouseAds.h"
#include "support/EngineTest.h"
#include "support/EventRecorder.h"

namespace ZurazUdez {
namespace {

using enum EZurazUdezEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// Its ads do what the test tells them to.
struct ScriptedAds : Services::HouseAds {
    struct Ad : Services::Ad {
        bool IsLoaded() const override { return false; }
        void Show() override {}
    };

    std::unique_ptr<Services::Ad> Load(const Services::AdRequest& request) override {
        auto ad = std::make_unique<Ad>();
        // The caller owns the ad; the test keeps a mere reference, through which it fires the ad's
        // signals by hand.
        last = ad.get();
        wasChildDirected = request.childDirected;
        return ad;
    }

    Ref<Services::Ad> last;
    bool wasChildDirected = false;
};

class Ads : public EngineTest {
protected:
    void Tap(const char* control) {
        Input().PostTap(TapPoint(*Ref(FindObject(control))).value());
        // The tap is only posted above; the frames let the game handle it.
        RunFrames(4);
    }

    GameplayAdManager& RaceAds() { return *GameplayAdManager::Instance(); }
};

TEST_F(Ads, AWatchedAdPaysAfterItClosesAndASkippedOneDoesNot) {
    auto& ads = Add<AdsManager>();
    ads.OnUnityAdsReady("coinsAd");
    RunSeconds(1);
    Tap("SkipAd");
    RunSeconds(5);
    EXPECT_EQ(DataManager::LocalData().coins, 100);
    EXPECT_FALSE(ads.Object().IsActive());

    ads.Object().SetActive(true);
    ads.OnUnityAdsReady("coinsAd");
    // The payment falls between 4.2 and 4.4 seconds, so coins stay at 100 at first and then rise
    // by 50.
    RunSeconds(4.2f);
    EXPECT_EQ(DataManager::LocalData().coins, 100);
    RunSeconds(0.2f);
    EXPECT_EQ(DataManager::LoadData().coins, 150);
    EXPECT_EQ(Prefs().GetString("CoinAds"), "true");
    EXPECT_EQ(Prefs().GetInt("AdsWatched"), 1);
}

TEST_F(Ads, TheStarterOfferPaysGemsOnceAndThenCoins) {
    auto& ads = Add<AdsManager>();
    // Both rounds use the same placement. Coins end at 200, one payment of 100 above what a new
    // save holds, so only one round paid in coins.
    for (int round = 0; round < 2; ++round) {
        ads.OnUnityAdsReady("segmentationRewarded");
        RunSeconds(5);
    }
    EXPECT_EQ(DataManager::LocalData().gems, 30);
    EXPECT_EQ(DataManager::LocalData().coins, 200);
}

TEST_F(Ads, AnAdThatFailsSignalsItsSkipOnce) {
    // The service is replaced before the manager is added, since adding it already loads an ad:
    // the test uses that ad right afterwards.
    Services::Phone().ads = std::make_unique<ScriptedAds>();
    auto& service = static_cast<ScriptedAds&>(*Services::Phone().ads);
    DataManager::LocalData().coppaRestriction = true;
    EventRecorder events{PurchaseSuccessful, PurchaseFailed};
    auto& ads = Add<AdsManager>();
    service.last->failedToLoad("nobody asked yet");
    EXPECT_FALSE(ErrorManager::Instance()->IsOpen());

    ads.OnUnityAdsReady("replaceMission");
    service.last->failedToLoad("no fill");
    // The repeated failure must not announce a second PurchaseFailed.
    service.last->failedToLoad("no fill");
    EXPECT_THAT(events.Take(), ElementsAre(PurchaseFailed));
    EXPECT_TRUE(ErrorManager::Instance()->IsOpen());
    EXPECT_TRUE(service.wasChildDirected);

    ads.OnUnityAdsReady("replaceMission");
    service.last->loaded();
    service.last->failedToShow("broken");
    RunSeconds(2);
    EXPECT_THAT(events.Take(), ElementsAre(PurchaseFailed));
}

TEST_F(Ads, EachRaceInterstitialShowsOnceAndAlwaysFinishesEvenInFrozenTime) {
    EventRecorder events{InterstitialAdStart, InterstitialAdFinish};
    RaceAds();
    RunSeconds(2);
    // Time stands still for the game from here on, yet the interstitial must still end, between
    // 1.4 and 1.6 seconds after the request.
    Time::SetScale(0);
    RaceAds().LoadBanner();
    RunFrames(2);
    EXPECT_TRUE(FindObject("Banner"));

    RaceAds().RequestPauseInterstitial();
    EXPECT_FALSE(FindObject("Banner"));
    RunSeconds(1.4f);
    EXPECT_THAT(events.Take(), ElementsAre(InterstitialAdStart));
    RunSeconds(0.2f);
    EXPECT_THAT(events.Take(), ElementsAre(InterstitialAdFinish));
    // The pause interstitial has been shown, so this request finishes at once without a start.
    RaceAds().RequestPauseInterstitial();
    EXPECT_THAT(events.Take(), ElementsAre(InterstitialAdFinish));

    RaceAds().RequestGOInterstitial();
    Tap("CloseAd");
    EXPECT_THAT(events.Take(), ElementsAre(InterstitialAdStart, InterstitialAdFinish));
}

TEST_F(Ads, TheRacesRewardedAdTellsAWatchFromASkip) {
    EventRecorder events{UnityAdReady, UnityAdFinish, UnityAdSkip};
    // No ad has been announced as ready, so nothing may be reported, however long the wait.
    RaceAds().ShowAd("");
    RunSeconds(5);
    EXPECT_THAT(events.Take(), IsEmpty());
    for (const bool skips : {false, true}) {
        RaceAds().OnUnityAdsReady(GameplayAdManager::CoinAdPlacement());
        RunFrames(1);
        RaceAds().ShowAd("");
        if (skips) Tap("SkipAd");
        RunSeconds(4);
        EXPECT_THAT(events.Take(), ElementsAre(UnityAdReady, skips ? UnityAdSkip : UnityAdFinish));
    }
    // Two ads were shown and one was skipped; only the watched one counts.
    EXPECT_EQ(Prefs().GetInt("AdsWatched"), 1);
}

}  // namespace
}  // namespace ZurazUdez
