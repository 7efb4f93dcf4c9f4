/*
 * Fills each place in the set of phone services with the desktop's version, and hands out the
 * shared set. Callers reach a service through Phone() and its base class, so replacing a pointer
 * there changes what they use.
 */
#include "services/Phone.h"

#include "engine/scene/Runtime.h"
#include "services/ads/HouseAds.h"
#include "services/analytics/AnalyticsFile.h"
#include "services/camera/DroppedPictureCamera.h"
#include "services/signin/PassphraseSignIn.h"
#include "services/system/DesktopSystem.h"

namespace Services {

// The analytics are given their path here, so a replacement service must bring its own.
PhoneServices::PhoneServices()
    : ads(std::make_unique<HouseAds>()),
      analytics(std::make_unique<AnalyticsFile>(Engine::DataFolder() / "analytics.jsonl")),
      camera(std::make_unique<DroppedPictureCamera>()),
      notifications(std::make_unique<NotificationService>()),
      signIn(std::make_unique<PassphraseSignIn>()),
      system(std::make_unique<DesktopSystem>()) {}

PhoneServices& Phone() {
    return Engine::Shared<PhoneServices>();
}

}  // namespace Services
