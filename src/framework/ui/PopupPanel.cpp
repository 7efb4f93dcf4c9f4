/*
 * Drives a dimmer with the same weight that moves the window.
 */
#include "framework/ui/PopupPanel.h"

#include "engine/ui/Image.h"

namespace Framework::inline UI {

const Registered<PopupPanel> registered;

void PopupPanel::Describe(Schema<PopupPanel>& schema) {
    schema.Inherit<PanelBase>()
        .Required("panelRoot", &PopupPanel::panelRoot)
        .Field("dimmer", &PopupPanel::dimmer)
        .Field("dimmerFade", &PopupPanel::dimmerFade);
}

void PopupPanel::TweenUpdate(float value) {
    PanelBase::TweenUpdate(value);
    if (!dimmer) return;
    // At the default dimmerFade, a weight of 0.5 gives an alpha of 0.375. At exactly 0 the dimmer
    // is switched off as well.
    dimmer->SetColor(Color::Black().WithAlpha(dimmerFade * Clamp01(value)));
    dimmer->Object().SetActive(value != 0);
}

}  // namespace Framework::inline UI
