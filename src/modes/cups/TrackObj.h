// The card of one race in an open cup: the track's picture, its mode, the barrels won, or the barrels it needs.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace ZurazUdez {

class TrackObj : public Component {
public:
    static void Describe(Schema<TrackObj>& schema);

    void SetTrackInfo(const std::string& name);
    void SetTrackFrame(std::shared_ptr<const Sprite> newFrame) { trackFrame->SetSprite(std::move(newFrame)); }
    void SetLockedData(int barrels);
    void SetAchievedBarrels(int nGB);
    void ToggleRequirements(bool state);

    Ref<Image> trackIMG, modeIcon;
    // The second lies over a locked card.
    Ref<Button> trackButton, entryButton;

private:
    Ref<Text> trackName, entryBarrels, requiredBarrels;
    Ref<Image> trackFrame;
    Ref<SceneObject> entryObject, requirements, achievedBarrelsContainer;
};

}  // namespace ZurazUdez
