/*
 * Starts the ads service and plays test ads whose outcomes go to the log. In test mode OnStart
 * starts the service itself, without the child restriction; otherwise that waits for a call to
 * InitializeAdsSystem. The two test requests share ShowTestAd, and each keeps its ad in a member,
 * so asking again destroys the previous ad of that kind.
 */
#include "app/ads/AdsInitializer.h"

#include "framework/events/EventManager.h"
#include "services/Phone.h"

namespace ZurazUdez {

const Registered<AdsInitializer> registered;

void AdsInitializer::Describe(Schema<AdsInitializer>& schema) {
    schema.Field("appId", &AdsInitializer::appId)
        .Field("rewardedVideoID", &AdsInitializer::rewardedVideoID)
        .Field("interstitialID", &AdsInitializer::interstitialID)
        .Field("testMode", &AdsInitializer::testMode)
        .Field("testRewardedID", &AdsInitializer::testRewardedID)
        .Field("testInsterstitialID", &AdsInitializer::testInsterstitialID)
        .Method("RequestInterstitial", &AdsInitializer::RequestInterstitial)
        .Method("RequestRewardedAd", &AdsInitializer::RequestRewardedAd);
}

void AdsInitializer::OnStart() {
    if (testMode) InitializeAdsSystem(false);
}

void AdsInitializer::InitializeAdsSystem(bool coppaEnabled) {
    // Neither routine waits for the other, so the advertising id may be logged before or after the
    // service is ready.
    StartRoutine(StartService(coppaEnabled));
    StartRoutine(LogAdvertisingId());
}

Routine AdsInitializer::StartService(bool coppaEnabled) {
    co_await Services::Phone().ads->Initialize(coppaEnabled);
    Log::Debug("The ads service is initialised");
    // Raised after the await, so listeners hear of the service once Initialize has completed.
    EventManager::TriggerEvent(EZurazUdezEvent::UnityAdsInitialized, true);
}

Routine AdsInitializer::LogAdvertisingId() {
    const Services::AdvertisingId answer = co_await Services::Phone().ads->RequestAdvertisingId();
    Log::Debug("Advertising id '{}', tracking {} {}", answer.id, answer.trackingEnabled, answer.error);
}

std::unique_ptr<Services::Ad> AdsInitializer::ShowTestAd(Services::AdFormat format, const std::string& unitId) {
    std::unique_ptr<Services::Ad> ad = Services::Phone().ads->Load({format, unitId});
    const auto logFailure = [](const std::string& message) { Log::Warning("The test ad failed: {}", message); };
    // The ad is its own listener here: it shows itself as soon as it has loaded, with no further
    // call.
    ad->loaded.Add(ad.get(), &Services::Ad::Show);
    ad->failedToLoad.Add(this, logFailure);
    ad->failedToShow.Add(this, logFailure);
    ad->rewardEarned.Add(this, [] { Log::Info("The test ad earned its reward"); });
    ad->closed.Add(this, [] { Log::Info("The test ad closed"); });
    return ad;
}

}  // namespace ZurazUdez
