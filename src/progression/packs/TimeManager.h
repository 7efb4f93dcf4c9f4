// The home screen's button for the free card packs. While the first pack's timer runs it offers to open the pack at
// once, for an advert or for coins; afterwards it just opens it. The timers go by the device's clock.
#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace ZurazUdez {

class AdsManager;

class TimeManager : public Component {
public:
    static void Describe(Schema<TimeManager>& schema);

    // Empty outside the main menu.
    static Ref<TimeManager> Instance() { return FindComponent<TimeManager>(); }

    // Reads the save file anew.
    void LoadTimers();
    // Gives the player a pack to wait for.
    void SetUnlockCardPackTime();
    // Shows a pack that has been given already, as a level's is, and reminds the player of it later.
    void ShowGivenPack();
    bool CanUnlockFree() const;
    // The first pack has been opened: the others move up.
    void ClaimCardPack();
    // Drops every pack.
    void CancelRechargingTime();

    // The offer of coins for an advert, which makes room for a pack until the calendar's next day.
    Ref<SceneObject> coinsAdObject;

private:
    void OnStart() override { LoadTimers(); }
    void OnFocus(bool hasFocus) override;

    // Starts the countdown anew, after a while in which the button does nothing.
    void Resume(float delay);
    Routine DecreaseTime(float delay);
    void StopCountdown();
    void CheckTimes();
    void Countdown(std::chrono::seconds remaining);
    void SetAction(void (TimeManager::*action)());

    void OpenPack();
    void PayToOpen();
    void WatchAdToOpen();

    Ref<Button> cardPackObject;
    Ref<Text> cardPackTimeText, priceText, packCount;
    Ref<SceneObject> openForCoinsContainer, coinImg, readyGlow;
    Ref<AdsManager> adsIcon;
    // In coins.
    int price = 200;
};

}  // namespace ZurazUdez
