/*
 * Declines offers in a popup and keeps the timer of the first segment. RejectOffer goes by
 * currentOffer, which has to be set before the popup is used, and resets it, so that the step
 * after the starter offer's ad view closes the popup.
 */
#include "progression/offers/SegmentationManager.h"

#include "app/timers/TimersManager.h"
#include "engine/storage/Prefs.h"

namespace ZurazUdez {
namespace {

const Registered<SegmentationManager> registered;

constexpr std::string_view kFirstSegmentTimer = "TwoWeeks_S1";
// 15 days of 86,400 seconds. The check and the restart pass the same name and length, and have to
// go on doing so.
constexpr float kFirstSegmentSeconds = 1'296'000;

}  // namespace

void SegmentationManager::Describe(Schema<SegmentationManager>& schema) {
    schema.Required("root", &SegmentationManager::root)
        .Required("offerView", &SegmentationManager::offerView)
        .Required("rewardedAdView", &SegmentationManager::rewardedAdView)
        .Required("coinPicture", &SegmentationManager::coinPicture)
        .Required("gemPicture", &SegmentationManager::gemPicture)
        .Method("RejectOffer", &SegmentationManager::RejectOffer);
}

void SegmentationManager::RejectOffer() {
    // The offer is cleared before the branch is taken: the first call with the starter offer shows
    // the ad view, and a second one closes the popup.
    if (std::exchange(currentOffer, kNoOffer) == kStarterOffer) {
        const bool paysCoins = Prefs().HasKey(kRewardedKey);
        offerView->SetActive(false);
        rewardedAdView->SetActive(true);
        coinPicture->SetActive(paysCoins);
        gemPicture->SetActive(!paysCoins);
    } else {
        root->SetActive(false);
    }
    Prefs().SetInt("RacesRaced_S1", 0);
    Prefs().SetInt("RacesRaced_Sn", 0);
}

bool SegmentationManager::IsFirstSegmentDue() const {
    return TimersManager::Instance()->IsTimerDone(kFirstSegmentTimer, kFirstSegmentSeconds);
}

void SegmentationManager::RestartFirstSegment() {
    TimersManager::Instance()->StartTimer(kFirstSegmentTimer, kFirstSegmentSeconds);
}

}  // namespace ZurazUdez
