/*
 * Loads small widget scenes from YAML, drives them by touch, direct calls or running frames, and
 * checks the size, box or text that results. Expected positions follow from a screen of 1280 by
 * 720, whose middle is (640, 360).
 */
#include "engine/ui/Text.h"
#include "framework/localization/UILocalize.h"
#include "framework/ui/extensions/RectTransformExtensions.h"
#include "framework/ui/extensions/UIExtensions.h"
#include "framework/ui/widgets/Highlight.h"
#include "framework/ui/widgets/SubMenu.h"
#include "support/UiTest.h"

namespace Framework {
namespace {

using Widgets = UiTest;

TEST_F(Widgets, APressSwellsAndAPulseStartsOverAndGoes) {
    Show("- {name: It, RectTransform: {size: 200}, Button: {}, ButtonScale: {to: 2}}");
    const Transform& pose = Get("It").Pose();
    Input().Post(FingerEvent{FingerEvent::Action::Down, {640, 360}});
    RunSeconds(0.2f);
    EXPECT_EQ(pose.LocalScale().x, 2);

    // The finger is still down, so the scale is 2. The second Apply must restart the pulse, not
    // add to the first, and at its end the scale is 1 and the component is gone.
    Highlight::Apply(pose.Object(), 1, 1, 0);
    RunSeconds(0.5f);
    Highlight::Apply(pose.Object(), 2, 1, 0);
    RunFrames(1);
    EXPECT_NEAR(pose.LocalScale().x, 1.5f, 0.02f);
    RunSeconds(1.1f);
    EXPECT_EQ(pose.LocalScale().x, 1);
    EXPECT_FALSE(pose.Object().GetComponent<Highlight>());
}

TEST_F(Widgets, ASubMenuUnfoldsToItsContents) {
    Show(R"(
- VerticalLayoutGroup:
  children: [{name: It, SubMenu: {}, LayoutElement: {}, VerticalLayoutGroup: {}, children: [{each: 2, RectTransform: {size: 60}}]}]
)");
    EXPECT_EQ(Get("It").Size().y, 0);
    Get<SubMenu>("It").Toggle();
    RunSeconds(0.5f);
    EXPECT_EQ(Get("It").Size().y, 120);
}

TEST_F(Widgets, ScrollToCenterStopsAtTheEndsAndSurvivesContentThatFits) {
    Show(R"(- {use: UI/Carousel, with: {padding: 0, items: [{each: 10, name: "C${i}", RectTransform: {size: 300}}]}})");
    auto& view = Get<ScrollView>("Carousel");
    UIExtensions::ScrollToCenter(view, Get("C5"));
    // An item of 300 centred in 1280 starts at (1280 - 300) / 2 = 490. The last item cannot get
    // there, so its right edge stops at 1280.
    EXPECT_EQ(Box("C5").x, 490);
    UIExtensions::ScrollToCenter(view, Get("C9"));
    EXPECT_EQ(Box("C9").z, 1280);

    for (int i = 1; i < 10; ++i) DestroyNow(FindObject(fmt::format("C{}", i)));
    EXPECT_EQ(UIExtensions::NormalizeScrollDistance(view, 0, 50), 0);
    UIExtensions::ScrollToCenter(view, Get("C0"));
    EXPECT_EQ(Box("C0").x, 490);
}

TEST_F(Widgets, SizeToParentKeepsTheTexturesProportions) {
    Show("- {name: It, RectTransform: {size: [400, 200]}, rotation: [0, 0, -90], RawImage: {}}");
    auto& image = Get<RawImage>("It");
    image.texture = std::make_shared<Texture>(Bitmap({20, 10}));
    // The quarter turn swaps the sides, so 400 by 200 counts as 200 by 400. Half of that is 100 by
    // 200, and the widest 2:1 picture in it is 100 by 50.
    EXPECT_EQ(CanvasEstensions::SizeToParent(image, 0.5f), Vec2(100, 50));
    image.texture = nullptr;
    EXPECT_EQ(CanvasEstensions::SizeToParent(image), Vec2(0));
}

TEST_F(Widgets, ALocalizedLabelFollowsTheLanguageAndAnUnknownKeyDoesNotLoad) {
    Show("- {name: It, Text: {}, UILocalize: {key: LOADING_LOADING, upperCase: true}}");
    EXPECT_THAT(Get<Text>("It").GetText(), testing::StartsWith("CARGANDO"));
    Localization::SwitchLanguage("EN");
    EXPECT_THAT(Get<Text>("It").GetText(), testing::StartsWith("LOADING"));
    EXPECT_THROW(MakeTemplate("UILocalize: {key: NO_SUCH_KEY}"), ContentError);
}

TEST_F(Widgets, AnEntranceEndsInPlaceEvenWhenCutShortOrCopied) {
    SceneObject& canvas = Show("- {name: It, RectTransform: {size: 100}, Entrance: {offset: 200, scale: 0.2}}");
    Instantiate(Get("It").Object(), &canvas).SetName("Copy");
    canvas.SetActive(false);
    canvas.SetActive(true);
    // Switching the canvas off and on puts the entrance back at its start: 100 * 0.2 = 20 wide,
    // with its middle at 640 + 200 and 360 + 200. A second later both the original and the copy
    // must rest in the middle at full size.
    EXPECT_EQ(Box("It"), glm::ivec4(830, 550, 850, 570));
    RunSeconds(1);
    EXPECT_EQ(Box("It"), glm::ivec4(590, 310, 690, 410));
    EXPECT_EQ(Box("Copy"), Box("It"));
}

}  // namespace
}  // namespace Framework
