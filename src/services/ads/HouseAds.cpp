/*
 * Serves ads from the game's own templates. Load returns a HouseAd at once, and the ad's signals
 * wait in the shared AdCallbacks until a frame begins. An ad goes from loaded to shown to ended,
 * and its view is removed when it ends or is destroyed.
 */
#include "services/ads/HouseAds.h"

#include "services/ads/HouseAdvert.h"

namespace Services {
namespace {

// Delivers the ads' signals at the start of the next frame.
class AdCallbacks : public FrameSystem {
public:
    void Post(Ad* ad, std::function<void()> callback) { waiting.emplace_back(ad, std::move(callback)); }

    void BeginFrame() override {
        // The queue is emptied before the loop, so what a callback posts waits for the next frame
        // and does not disturb this pass.
        for (const auto& [ad, callback] : std::exchange(waiting, {})) {
            try {
                // The callbacks capture the ad itself, so one whose ad has been destroyed must not
                // run.
                if (ad) callback();
            } catch (const std::exception& error) {
                Log::Error("A listener of an ad failed: {}", error.what());
            }
        }
    }

    // Counts across all ads and formats, so each showing passes the next number to ShowPoster,
    // from 0.
    int advertsShown = 0;

private:
    std::vector<std::pair<Ref<Ad>, std::function<void()>>> waiting;
};

class HouseAd : public Ad {
public:
    explicit HouseAd(AdRequest wanted) : request(std::move(wanted)) {
        Later([this] {
            isLoaded = true;
            // Show() uses up isLoaded, so a banner's `loaded` listeners already find IsLoaded()
            // false. Its `opening` follows a frame later.
            if (request.format == AdFormat::Banner) Show();
            loaded();
        });
    }
    ~HouseAd() override { RemoveView(); }

    bool IsLoaded() const override { return isLoaded; }

    void Show() override {
        // Clears the flag as it tests it, so a second Show() fails, as does one before loading.
        if (!std::exchange(isLoaded, false)) return Later([this] { failedToShow("The ad is not loaded"); });
        view = &Instantiate(Resources::Template(fmt::format("Ads/House {}", EnumName(request.format))));
        auto& advert = view->RequireComponent<HouseAdvert>();
        advert.ShowPoster(Shared<AdCallbacks>().advertsShown++);
        advert.ended.Add(this, &HouseAd::End);
        if (request.format == AdFormat::Banner) {
            RectTransform& frame = RectTransform::Of(*view->Children().front());
            frame.SetSizeDelta(request.area.Size());
            // The request measures y downwards and the frame upwards: a corner at (10, 20) becomes
            // (10, -20).
            frame.SetAnchoredPosition(request.area.min * Vec2(1, -1));
        }
        Later([this] { opening(); });
    }

private:
    void Later(std::function<void()> callback) { Shared<AdCallbacks>().Post(this, std::move(callback)); }

    // Both signals arrive in the same frame, the reward before `closed`. An ad that is cut short
    // earns none.
    void End(bool ranToItsEnd) {
        RemoveView();
        if (ranToItsEnd && request.format == AdFormat::Rewarded) Later([this] { rewardEarned(); });
        Later([this] { closed(); });
    }

    void RemoveView() {
        if (view) DestroyNow(view);
    }

    AdRequest request;
    bool isLoaded = false;
    Ref<SceneObject> view;
};

}  // namespace

std::unique_ptr<Ad> HouseAds::Load(const AdRequest& request) {
    return std::make_unique<HouseAd>(request);
}

}  // namespace Services
