// A panel whose window moves while a dimmer behind it stays put and darkens the screen.
#pragma once

#include "framework/ui/PanelBase.h"

namespace Engine {
class Image;
}

namespace Framework::inline UI {

class PopupPanel : public PanelBase {
public:
    static void Describe(Schema<PopupPanel>& schema);

    Ref<RectTransform> CachedRectTransform() override { return panelRoot; }
    void TweenUpdate(float value) override;

    Ref<RectTransform> panelRoot;
    Ref<Image> dimmer;
    float dimmerFade = 0.75f;
};

}  // namespace Framework::inline UI
