/*
 * Drives a colour picker by tapping its swatches and compares the colours it reports. The
 * constructor lays out the panel, sets up a feature with few steps, and subscribes before handing
 * the feature over, so a report made during setup would land in picked and spoil the expected
 * lists. Press then taps by row and place, and FramesShown counts the highlighted swatches.
 */
#include "collection/avatar/editor/ColorPickerPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "support/UiTest.h"

namespace ZurazUdez {
namespace {

class ColorPickerTest : public UiTest {
protected:
    ColorPickerTest() {
        Show(R"(
            - use: UI/Column
              name: Picker
              ColorPickerPanel: {colorButtonPrefab: {template: Swatch}, hueButtonsRoot: Hues, satLightButtonsRoot: Shades}
              children: [{each: [Hues, Shades], use: UI/Row, name: $item}])");
        feature->hueSteps = 4;
        feature->saturationValueSteps = 2;
        feature->hasGrayscale = true;
        feature->hueAdjustmemts = {0, 390};
        feature->SetColor({0.3f, 0.2f, 0.1f, 1});
        Picker().onColorPicked.Add(&Picker(), [this](Color color) { picked.push_back(color.ToBytes()); });
        Picker().SetFeature(feature);
    }

    ColorPickerPanel& Picker() { return Get<ColorPickerPanel>("Picker"); }

    void Press(std::string_view row, int index) {
        // Tap finds its target by name, so the swatch gets a name of its own for the moment. The
        // tap may remove the swatch, hence the second lookup before it is named back.
        FindObject(row)->Children().at(index)->SetName("Wanted");
        Tap("Wanted");
        if (SceneObject* pressed = FindObject("Wanted")) pressed->SetName("Swatch");
    }

    int FramesShown() {
        // A swatch counts as framed when the image on its button is not fully transparent.
        return std::ranges::count_if(Picker().Object().GetComponentsInChildren<Button>(),
                                     [](Button* swatch) { return swatch->GetComponent<Image>()->GetColor().a > 0; });
    }

    std::shared_ptr<AvatarSkinFeature> feature = std::make_shared<AvatarSkinFeature>();
    std::vector<glm::u8vec4> picked;
};

TEST_F(ColorPickerTest, AHueBringsItsOwnTintsAndShades) {
    // The feature's starting brown matches no swatch, so nothing is framed yet.
    EXPECT_EQ(FramesShown(), 0);
    Press("Hues", 1);
    Press("Shades", 1);
    Press("Shades", 3);
    // A quarter of full saturation lifts the other channels to 191, and a quarter of full
    // brightness leaves green at 64.
    EXPECT_THAT(picked, testing::ElementsAre(glm::u8vec4(0, 255, 0, 255), glm::u8vec4(191, 255, 191, 255),
                                             glm::u8vec4(0, 64, 0, 255)));
    EXPECT_EQ(FramesShown(), 1);
}

TEST_F(ColorPickerTest, WhiteOnlyOpensTheGreys) {
    Press("Hues", 3);
    // Choosing white reports no colour by itself; the grey comes from the second row.
    EXPECT_THAT(picked, testing::IsEmpty());
    Press("Shades", 3);
    EXPECT_THAT(picked, testing::ElementsAre(glm::u8vec4(64, 64, 64, 255)));
}

TEST_F(ColorPickerTest, HidesForAFeatureWhoseColourIsFixed) {
    feature->allowSetColor = false;
    Picker().SetFeature(feature);
    RunSeconds(0.5f);
    EXPECT_FALSE(FindObject("Picker"));
}

}  // namespace
}  // namespace ZurazUdez
