/*
 * Builds the swatches from the ranges of the current feature and reports the colour that the
 * player clicks. A click runs one of the setters, which ends in Pick: that stores the colour,
 * raises onColorPicked and moves the frame to the matching swatch. SetHue also rebuilds the lower
 * row, and SetWhite only swaps greys into it. The setters read currentFeature, so SetFeature has
 * to come first.
 */
#include "collection/avatar/editor/ColorPickerPanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "framework/general/ObjectTreeExtensions.h"

namespace ZurazUdez {
namespace {

const Registered<ColorPickerPanel> registered;

constexpr HSVColor kWhite{0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr float kSameColor = 0.01f, kNearGreen = 0.5f;

// For steps below the total, the end is not reached: from 0 to 360 in 12 steps, step 3 gives 90
// and the last one, 11, gives 330.
float Step(float from, float to, int step, int steps) {
    return Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
}

Image& SwatchOf(const SceneObject& button) {
    return button.Children().front()->RequireComponent<Image>();
}

}  // namespace

void ColorPickerPanel::Describe(Schema<ColorPickerPanel>& schema) {
    schema.Inherit<PanelBase>().Field("frameColor", &ColorPickerPanel::frameColor);
    schema.Required("colorButtonPrefab", &ColorPickerPanel::colorButtonPrefab)
        .Required("hueButtonsRoot", &ColorPickerPanel::hueButtonsRoot)
        .Required("satLightButtonsRoot", &ColorPickerPanel::satLightButtonsRoot);
}

bool ColorPickerPanel::AreColorsSimilar(Color a, Color b, float tolerance) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < tolerance;
}

void ColorPickerPanel::SetFeature(std::shared_ptr<const AvatarSkinFeature> feature) {
    currentFeature = std::move(feature);
    hsvColor = HSVColor::FromColor(currentFeature->GetColor());
    CachedCanvasGroup()->interactable = currentFeature->allowSetColor;
    if (!currentFeature->allowSetColor) {
        Hide();
    } else if (!IsVisible()) {
        Show();
    }
    UpdateInfo();
}

void ColorPickerPanel::UpdateInfo() {
    if (!currentFeature) return;
    BuildHues();
    BuildShades();
    FindSelectedColorButton();
}

void ColorPickerPanel::BuildHues() {
    const AvatarSkinFeature& feature = *currentFeature;
    DestroyChildren(*hueButtonsRoot);
    hueButtonsRoot->SetActive(feature.hueSteps > 0);
    for (int i = 0; i < feature.hueSteps; ++i) {
        // White takes the last place of the row instead of adding one: with 10 steps, hues fill
        // places 0 to 8 and white is 9.
        if (feature.hasGrayscale && i == feature.hueSteps - 1) {
            return AddSwatch(*hueButtonsRoot, kWhite, [this] { SetWhite(); });
        }
        // The list of adjustments may be shorter than the row; places beyond it are not shifted.
        // Repeat wraps the result, so 350 shifted by 20 becomes 10.
        const int adjustment = i < std::ssize(feature.hueAdjustmemts) ? feature.hueAdjustmemts[i] : 0;
        const float hue = Repeat(Step(feature.hueMin, feature.hueMax, i, feature.hueSteps) + adjustment, 360);
        AddSwatch(*hueButtonsRoot, {hue, feature.saturationMax, feature.valueMax}, [this, hue] { SetHue(hue); });
    }
}

void ColorPickerPanel::BuildShades() {
    const AvatarSkinFeature& feature = *currentFeature;
    DestroyChildren(*satLightButtonsRoot);
    const int steps = feature.saturationValueSteps;
    // Both runs stop a step short of the full colour, which the row of hues has.
    for (int i = 0; i < steps; ++i) {
        // With saturation from 0 to 1 and 5 steps, the strongest is 0.8 and the tints are 0, 0.16,
        // 0.32, 0.48 and 0.64.
        const float strongest = Step(feature.saturationMax, feature.saturationMin, 1, steps);
        const float s = Clamp01(Step(feature.saturationMin, strongest, i, steps));
        AddSwatch(*satLightButtonsRoot, {hsvColor.h, s, feature.valueMax}, [this, s] { SetSaturation(s); });
    }
    for (int i = 0; i < steps; ++i) {
        // The shades run from bright to dark: with value from 0 to 1 and 5 steps they are 0.8,
        // 0.64, 0.48, 0.32 and 0.16.
        const float brightest = Step(feature.valueMax, feature.valueMin, 1, steps);
        const float v = Clamp01(Step(brightest, feature.valueMin, i, steps));
        AddSwatch(*satLightButtonsRoot, {hsvColor.h, Clamp01(feature.saturationMax), v}, [this, v] { SetValue(v); });
    }
}

void ColorPickerPanel::SetWhite() {
    hsvColor = kWhite;
    DestroyChildren(*satLightButtonsRoot);
    // Twice the steps, so the greys take as many places as the tints and shades together.
    const int steps = 2 * currentFeature->saturationValueSteps;
    for (int i = 0; i < steps; ++i) {
        const float gray = Step(currentFeature->grayMax, currentFeature->grayMin, i, steps);
        AddSwatch(*satLightButtonsRoot, {hsvColor.h, 0, gray}, [this, gray] { SetGray(gray); });
    }
    FindSelectedColorButton();
}

void ColorPickerPanel::SetHue(float hue) {
    // The hue is set before the shades are built, as each of their swatches reads it from
    // hsvColor.
    hsvColor.h = hue;
    BuildShades();
    Pick({hue, currentFeature->saturationMax, currentFeature->valueMax});
}

void ColorPickerPanel::Pick(HSVColor color) {
    hsvColor = color;
    onColorPicked(hsvColor.ToColor());
    FindSelectedColorButton();
}

void ColorPickerPanel::AddSwatch(SceneObject& row, HSVColor color, std::function<void()> onClick) {
    SceneObject& button = Instantiate(*colorButtonPrefab, &row);
    button.SetName(fmt::format("{}_{}", colorButtonPrefab->Name(), button.SiblingIndex()));
    SwatchOf(button).SetColor(color.ToColor());
    button.RequireComponent<Button>().onClick.Add(this, std::move(onClick));
}

// Clears the frame of each button, then marks the last one whose colour matches within 0.01 per
// channel. A colour that lies between the swatches leaves none marked. Each button under the panel
// needs an image of its own and a first child with another.
void ColorPickerPanel::FindSelectedColorButton() {
    const SceneObject* selected = nullptr;
    for (const Button* button : Object().GetComponentsInChildren<Button>()) {
        button->GetComponent<Image>()->SetColor(Color::Clear());
        if (AreColorsSimilar(SwatchOf(button->Object()).GetColor(), hsvColor.ToColor(), kSameColor)) {
            selected = &button->Object();
        }
    }
    if (!selected) return;
    // The default green frame would not show on a green swatch. A swatch of (0.3, 0.8, 0.2) is at
    // most 0.3 away from pure green, under the 0.5, and so gets a white frame.
    const bool isGreen = AreColorsSimilar(SwatchOf(*selected).GetColor(), kGreen, kNearGreen);
    selected->RequireComponent<Image>().SetColor(isGreen ? Color::White() : frameColor);
}

}  // namespace ZurazUdez
