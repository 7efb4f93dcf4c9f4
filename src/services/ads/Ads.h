// Banner, interstitial and rewarded ads. Every signal of an ad comes in a later frame than the call that caused it.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Bounds.h"
#include "engine/scene/Signal.h"
#include "services/Future.h"

namespace Services {

enum class AdFormat { Rewarded, Interstitial, Banner };

struct AdRequest {
    AdFormat format = AdFormat::Rewarded;
    std::string unitId;
    bool childDirected = false;
    // Of a banner, from the screen's top left corner.
    Engine::Rect area{};
};

// One ad, which is shown at most once. A banner shows by itself when it has loaded. Destroying an ad takes it off the
// screen without a signal.
class Ad : public Engine::Referable {
public:
    // From `loaded` until it is shown.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Engine::Signal<> loaded, opening, rewardEarned, closed;
    // With the service's message.
    Engine::Signal<const std::string&> failedToLoad, failedToShow;
};

struct AdvertisingId {
    std::string id;
    bool trackingEnabled = false;
    std::string error;
};

class AdsService {
public:
    virtual ~AdsService() = default;

    // Completes each time that it is asked.
    virtual Future<bool> Initialize(bool ageRestrictedUser) = 0;
    virtual Future<AdvertisingId> RequestAdvertisingId() = 0;
    virtual std::unique_ptr<Ad> Load(const AdRequest& request) = 0;
};

}  // namespace Services
