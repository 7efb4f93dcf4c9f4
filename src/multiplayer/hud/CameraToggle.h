// One kart in the camera switcher: a tap has the camera follow it.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"

namespace ZurazUdez::MultiPlayer {

class KartMultiplayer;

class CameraToggle : public Component {
public:
    static void Describe(Schema<CameraToggle>& schema);

    void SetKart(KartMultiplayer& shown);

    Ref<Toggle> toggle;

private:
    void OnCreate() override;
    void OnToggled(bool isOn);

    Ref<Image> icon;
    Ref<Text> label;
    Ref<KartMultiplayer> kart;
};

}  // namespace ZurazUdez::MultiPlayer
