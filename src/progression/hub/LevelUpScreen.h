// The banner of a level-up or of a stat upgrade: its particles rise, and the menu's music comes back after the fanfare.
#pragma once

#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace ZurazUdez {

class LevelUpScreen : public Component {
public:
    static void Describe(Schema<LevelUpScreen>& schema);

    Ref<Text> bannerTitle;

private:
    void OnEnable() override { StartRoutine(CallMusicAfterSeconds()); }
    void OnUpdate() override;
    void OnDisable() override;

    Routine CallMusicAfterSeconds();
    void BringMusicBack();

    Ref<RawImage> particles;
    // Heights of the texture in each frame.
    float parallaxSpeed = 0.002f;
    bool musicBackOn = false;
};

}  // namespace ZurazUdez
