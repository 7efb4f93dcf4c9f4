// The coin counters, which a race and an arena match both show. Picked-up coins fly to their icons.
#pragma once

#include "engine/ui/Text.h"
#include "framework/ui/Panel.h"

namespace ZurazUdez {

class HUDPanel : public Panel {
public:
    static void Describe(Schema<HUDPanel>& schema);

    // The last one created; empty in a scene without one.
    static Ref<HUDPanel> Instance() { return Shared<Ref<HUDPanel>>(); }

    void SetCoins(int coins);
    void SetSpecialCoins(int specialCoins, int specialCoinCount);

    // A counter's group is the parent of its icon and its label.
    Ref<RectTransform> coinIcon, specialCoinIcon;

protected:
    void OnCreate() override;

    static void Pulse(SceneObject& object);
    static SceneObject& GroupOf(const Component& part) { return *part.Object().Parent(); }
    // Pulses the label's group and writes "count/total".
    static void ShowCount(Text& label, int count, int total);

    Ref<Text> coinsLabel, specialCoinsLabel;
    Ref<SceneObject> pauseView;
    Ref<Text> objectiveLabel, coinsPauseLabel, lapsPauseLabel;
};

}  // namespace ZurazUdez
