// What a phone provides. Each service starts as the desktop's; a port, or a test, puts its own in that place.
#pragma once

#include <memory>

#include "services/ads/Ads.h"
#include "services/analytics/Analytics.h"
#include "services/camera/Camera.h"
#include "services/notifications/Notifications.h"
#include "services/signin/SignIn.h"
#include "services/system/System.h"

namespace Services {

struct PhoneServices {
    PhoneServices();

    std::unique_ptr<AdsService> ads;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<CameraService> camera;
    std::unique_ptr<NotificationService> notifications;
    std::unique_ptr<SignInService> signIn;
    std::unique_ptr<SystemService> system;
};

PhoneServices& Phone();

}  // namespace Services
