/*
 * Keeps the coin counters and gives derived panels the shared way of showing a count, with a pulse
 * of its group. Creation publishes the panel for Instance().
 */
#include "modes/hud/HUDPanel.h"

#include "framework/ui/widgets/Highlight.h"

namespace ZurazUdez {

const Registered<HUDPanel> registered;

void HUDPanel::Describe(Schema<HUDPanel>& schema) {
    schema.Inherit<Panel>()
        .Required("coinIcon", &HUDPanel::coinIcon)
        .Field("specialCoinIcon", &HUDPanel::specialCoinIcon)
        .Required("coinsLabel", &HUDPanel::coinsLabel)
        .Field("specialCoinsLabel", &HUDPanel::specialCoinsLabel)
        .Field("pauseView", &HUDPanel::pauseView)
        .Field("objectiveLabel", &HUDPanel::objectiveLabel)
        .Field("coinsPauseLabel", &HUDPanel::coinsPauseLabel)
        .Field("lapsPauseLabel", &HUDPanel::lapsPauseLabel);
}

void HUDPanel::OnCreate() {
    // A derived panel that overrides this must call it, or Instance() will not find that panel.
    Panel::OnCreate();
    Shared<Ref<HUDPanel>>() = this;
}

void HUDPanel::SetCoins(int coins) {
    coinsLabel->SetNumber(coins);
    // The pause view's label is optional, unlike the one on the HUD.
    if (coinsPauseLabel) coinsPauseLabel->SetNumber(coins);
    Pulse(GroupOf(*coinsLabel));
}

void HUDPanel::SetSpecialCoins(int specialCoins, int specialCoinCount) {
    // The label is optional in the schema, so this is for panels that have one.
    ShowCount(*specialCoinsLabel, specialCoins, specialCoinCount);
}

void HUDPanel::Pulse(SceneObject& object) {
    Highlight::Apply(object, 1, 1, 0);
}

void HUDPanel::ShowCount(Text& label, int count, int total) {
    Pulse(GroupOf(label));
    label.SetText(fmt::format("{}/{}", count, total));
}

}  // namespace ZurazUdez
