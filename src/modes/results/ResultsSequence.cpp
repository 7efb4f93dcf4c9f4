// The results screen's show: the rows, the count-ups, the barrels, the level bar, and the advert that is offered.
#include "app/ads/GameplayAdManager.h"
#include "app/analytics/AnalyticsManager.h"
#include "app/wallet/EconomyManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "framework/audio/Volumes.h"
#include "framework/events/EventManager.h"
#include "framework/ui/UIAnimation.h"
#include "framework/ui/UIAnimator.h"
#include "modes/results/RaceResultsView.h"

namespace ZurazUdez {
namespace {

// Real seconds.
constexpr float kOpening = 1, kRowStep = 0.25f, kCountStep = 0.01f, kItemStep = 0.25f, kBeat = 0.5f;
// A step for each frame, not for a second, so the bar's speed follows the frame rate: 0 to 100
// takes 134 frames.
constexpr float kFillPerFrame = 0.75f;  // percent

}  // namespace

// The advert is set up outside the routine, so its button can appear while the counts still run.
void RaceResultsView::Show() {
    RequireComponent<Canvas>().SetEnabled(true);
    for (const Ref<UIAnimation>& row : rankInfos) row->Initialize();
    SetUpRewardedAd();
    StartRoutine(PlaySequence());
}

// Each co_await lets one part finish before the next begins, so within this routine the loops
// follow one another on the single audio source. The buttons come last, once the counts are over.
Routine RaceResultsView::PlaySequence() {
    RequireComponent<UIAnimator>().AnimateForward(0);
    co_await RealSeconds(kOpening);
    audioSrc->volume = SfxVolume();
    audioSrc->PlayOneShot(rankShow);
    for (const Ref<UIAnimation>& row : rankInfos) {
        row->Animate(false);
        co_await RealSeconds(kRowStep);
    }

    co_await CountPoints(driftValue, driftVal, nullptr);
    co_await CountPoints(enemyHitValue, enemyHitVal, counterLoop);
    co_await CountPoints(miniJumpValue, miniJumpVal, counterLoop);
    if (hasSpecialCount) co_await CountModeItems();
    co_await CountPoints(raceValue, raceVal, counterLoop);
    co_await RealSeconds(kBeat);
    co_await CountPoints(totalValue, totalVal, counterLoop);
    co_await RealSeconds(kBeat);
    co_await CountCoins(0, totalCoins);
    co_await RealSeconds(kBeat);
    co_await ShowBarrels();
    if (experience) co_await FillLevelBar();
    for (const Ref<UIAnimation>& button : buttons) {
        if (button) button->Animate(false);
    }
}

// Counts from 0 to `points` inclusive, so 30 points take 31 steps of 0.01 s, and a larger score
// takes longer. Below one point the label stays at a plain "0" with no wait. An empty `loop` makes
// the count silent, as for the drift points.
Routine RaceResultsView::CountPoints(Ref<Text> label, int points, Clip loop) {
    label->SetText("0");
    if (points < 1) co_return;
    if (loop) PlayLoop(loop);
    for (int shown = 0; shown <= points; ++shown) {
        label->SetText(fmt::format("+{}", shown));
        co_await RealSeconds(kCountStep);
    }
    if (loop) StopLoop();
}

Routine RaceResultsView::CountModeItems() {
    // Starts at 0 and ends on the count itself, so a count of 3 plays the sound four times, and 0
    // still plays it once.
    for (int shown = 0; shown <= modeSpecificCount; ++shown) {
        audioSrc->PlayOneShot(barrelGet);
        ShowModeCount(shown);
        co_await RealSeconds(kItemStep);
    }
}

// Serves the race's coins, from 0, and the advert's, from the race's total. When `to` is not above
// `from`, the loop and sparks are left out, but the end sound still plays and the number is still
// written.
Routine RaceResultsView::CountCoins(int from, int to) {
    if (to > from) {
        PlayLoop(coinsLoop);
        coinSparks->emitting = sideCoinSparks->emitting = true;
        for (int shown = from; shown <= to; ++shown) {
            ShowCoins(shown);
            co_await RealSeconds(kCountStep);
        }
        coinSparks->emitting = sideCoinSparks->emitting = false;
        StopLoop();
    }
    co_await RealSeconds(kCountStep);
    audioSrc->PlayOneShot(coinsEnd);
    ShowCoins(to);
}

Routine RaceResultsView::ShowBarrels() {
    // Barrels in a transparent container still animate and take their half second each, but
    // without sound.
    const bool areSeen = regularContainer->alpha > 0;
    for (const Ref<UIAnimation>& barrel : barrels) {
        barrel->Animate(false);
        if (areSeen) audioSrc->PlayOneShot(barrelGet);
        co_await RealSeconds(kBeat);
    }
    if (areSeen) audioSrc->PlayOneShot(barrelEnd);
    barrelGlow->Animate(false);
    if (deservesConfetti) confetti->Play();
}

Routine RaceResultsView::FillLevelBar() {
    co_await RealSeconds(kBeat);
    PlayLoop(totalCounterLoop);
    for (float fill = experience->initialFill; fill < experience->targetFill;) {
        // The min makes the last step land on the target: from 40 to 42 the bar shows 40.75, 41.5
        // and 42.
        fill = std::min(fill + kFillPerFrame, experience->targetFill);
        ShowLevelFill(fill);
        co_await NextFrame();
    }
    StopLoop();
    if (!experience->levelsUp) co_return;
    // The bar is emptied for the next level; XP beyond the threshold is not drawn.
    ShowLevelFill(0);
    ShowLevel(experience->level + 1);
    audioSrc->PlayOneShot(levelUp);
    levelUpBanner->Animate(false);
    confetti->Play();
}

void RaceResultsView::ShowCoins(int coins) {
    coinsObtained->SetNumber(coins);
    sideCoinsObtained->SetNumber(coins);
}

void RaceResultsView::ShowModeCount(int count) {
    modeSpecificLabel->SetText(fmt::format("{}/{}", count, modeSpecificGoal));
}

void RaceResultsView::PlayLoop(Clip clip) {
    audioSrc->clip = std::move(clip);
    audioSrc->loop = true;
    audioSrc->Play();
}

// Stop would cut the one-shots off too.
void RaceResultsView::StopLoop() {
    audioSrc->clip = nullptr;
}

void RaceResultsView::SetUpRewardedAd() {
    GameplayAdManager& ads = *GameplayAdManager::Instance();
    if (ads.IsAdReady(GameplayAdManager::RewardedAdPlacement())) return OfferAd();
    // Listening starts before the call below, so that an event raised within it would be heard
    // too.
    EventManager::StartListening(EZurazUdezEvent::UnityAdReady, this, &RaceResultsView::OnAdReady);
    ads.OnUnityAdsReady(GameplayAdManager::RewardedAdPlacement());
}

// Another placement's event leaves the listener in place. The first match removes it, so a later
// ready event does not repeat the offer.
void RaceResultsView::OnAdReady(std::string_view placement) {
    if (placement != GameplayAdManager::RewardedAdPlacement()) return;
    EventManager::StopListening(EZurazUdezEvent::UnityAdReady, this, &RaceResultsView::OnAdReady);
    OfferAd();
}

// Three outcomes end an offer: a finished advert pays the coins, while an error or a skip only
// withdraws the button.
void RaceResultsView::OfferAd() {
    adButton->SetActive(true);
    EventManager::StartListening(EZurazUdezEvent::UnityAdFinish, this, &RaceResultsView::OnAdReward);
    EventManager::StartListening(EZurazUdezEvent::UnityAdError, this, &RaceResultsView::StopListeningToAd);
    EventManager::StartListening(EZurazUdezEvent::UnityAdSkip, this, &RaceResultsView::StopListeningToAd);
}

void RaceResultsView::ShowRewardedAd() {
    adButton->SetActive(false);
    GameplayAdManager::Instance()->ShowAd(GameplayAdManager::RewardedAdPlacement());
}

void RaceResultsView::OnAdReward() {
    // The listeners go first, so one offer pays once. The coins are then counted on from the
    // race's total: with 120 and a reward of 50, from 120 to 170.
    StopListeningToAd();
    AnalyticsManager::ReportAnalyticsEvent_Ads(EAnalyticsEvent_Ads::Ads_Reward_Coins, {{"count", 1}});
    EconomyManager::AddCurrency(CurrencyType::Coins, adRewardCoins, "Watch AD for coins in race.");
    StartRoutine(CountCoins(totalCoins, totalCoins + adRewardCoins));
}

void RaceResultsView::StopListeningToAd() {
    adButton->SetActive(false);
    EventManager::StopListening(EZurazUdezEvent::UnityAdFinish, this, &RaceResultsView::OnAdReward);
    EventManager::StopListening(EZurazUdezEvent::UnityAdError, this, &RaceResultsView::StopListeningToAd);
    EventManager::StopListening(EZurazUdezEvent::UnityAdSkip, this, &RaceResultsView::StopListeningToAd);
}

}  // namespace ZurazUdez
