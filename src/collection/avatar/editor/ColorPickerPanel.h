// The swatches for one feature of the avatar: a row of hues, and below it the tints and shades of the chosen hue.
#pragma once

#include <functional>

#include "collection/avatar/AvatarSkinFeature.h"
#include "collection/avatar/HSVColor.h"
#include "framework/ui/PanelBase.h"

namespace ZurazUdez {

class ColorPickerPanel : public PanelBase {
public:
    static void Describe(Schema<ColorPickerPanel>& schema);

    // Red, green and blue each differ by less than the tolerance.
    static bool AreColorsSimilar(Color a, Color b, float tolerance);

    // The panel hides for a feature whose colour cannot be chosen.
    void SetFeature(std::shared_ptr<const AvatarSkinFeature> feature);
    void UpdateInfo() override;

    // In degrees.
    void SetHue(float hue);
    void SetSaturation(float saturation) { Pick({hsvColor.h, saturation, currentFeature->valueMax}); }
    void SetValue(float value) { Pick({hsvColor.h, currentFeature->saturationMax, value}); }
    void SetGray(float gray) { Pick({hsvColor.h, 0, gray}); }
    // Puts greys in the second row. It picks none of them.
    void SetWhite();

    Signal<Color> onColorPicked;

private:
    void BuildHues();
    void BuildShades();
    void AddSwatch(SceneObject& row, HSVColor color, std::function<void()> onClick);
    void Pick(HSVColor color);
    void FindSelectedColorButton();

    // A button whose own image is the frame, and whose first child's is the colour.
    Ref<SceneObject> colorButtonPrefab;
    Ref<SceneObject> hueButtonsRoot, satLightButtonsRoot;
    // The frame of the chosen swatch, unless that is green itself.
    Color frameColor{0, 1, 0, 1};

    HSVColor hsvColor;
    std::shared_ptr<const AvatarSkinFeature> currentFeature;
};

}  // namespace ZurazUdez
