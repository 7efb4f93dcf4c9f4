// One weekday's tile: its track, and whether the day is locked, open, raced or missed. A missed day can be bought.
// The home screen's small tile for today has only the day's name, the box, the flag and the marks.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIAnimation.h"
#include "progression/championship/ChampionshipRules.h"

namespace ZurazUdez {

class WSC_Day : public Component {
public:
    static void Describe(Schema<WSC_Day>& schema);

    // Nothing of the last fill remains. A day that is done celebrates when the player has `justRaced`.
    void SetInformation(const WSC_WeekTracks& race, Championship::Weekday standing, bool justRaced);
    void SetDayOfWeek(DayOfWeek day);

    void PurchaseRace();
    void ShowPrice(int price);
    // The missed mark gives way to the check mark.
    void ProcessPurchase();

private:
    void OnEnable() override;

    void ShowTrack(ETracks track, Championship::Weekday standing);
    void CompleteRaceAnim();

    Ref<Text> dayOfWeek, trackName;
    // The tile's box, and the track's picture in it.
    Ref<Image> trackIMG, picture;
    Ref<SceneObject> iconIMG, trackNameContainer, completed, missedRace, lockedRace, purchaseButton;
    Ref<UIAnimation> checkmarkAnimation, crossAnimation;
    Color defaultBox, availableBox;
    // The outline of the day's name, unless the day is open.
    Color defaultColor;

    bool playCelebration = false;
    DayOfWeek thisDay = DayOfWeek::Monday;
};

}  // namespace ZurazUdez
