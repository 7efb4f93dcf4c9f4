/*
 * Checks where RectTransforms, layout groups and text land, by building small screens with Show
 * and comparing boxes of left, bottom, right and top. A size, position or screen size set from
 * code must show in the next box asked for. The label and markup tests call the text functions
 * directly and build no screen.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

using Layout = UiTest;
using Sides = glm::ivec4;

TEST_F(Layout, AnchorsMarginsAndPivots) {
    // Margins go left, top, right, bottom. BottomEdge takes its width from the margins, 1 to 1280
    // - 3, and ignores 999; its height of 50 starts at the bottom margin of 4.
    const std::pair<std::string, Sides> cases[] = {
        {"{}", {0, 0, 1280, 720}},
        {"{size: [200, 100], at: [10, 20]}", {550, 330, 750, 430}},
        {"{size: [0, 100], margin: 40}", {40, 310, 1240, 410}},
        {"{anchor: TopRight, size: 100, margin: [20, 10]}", {1160, 610, 1260, 710}},
        {"{anchor: TopRight, size: 100, pivot: 0.5}", {1230, 670, 1330, 770}},
        {"{anchor: BottomEdge, size: [999, 50], margin: [1, 2, 3, 4]}", {1, 4, 1277, 54}},
        {"{anchor: [0.5, 0, 1, 0.5], margin: 10}", {650, 10, 1270, 350}},
    };
    for (const auto& [fields, expected] : cases) {
        SceneObject& canvas = Show("- {name: It, RectTransform: " + fields + "}");
        EXPECT_EQ(Box("It"), expected) << fields;
        // Writing back the size that was read must change nothing.
        Get("It").SetSizeDelta(Get("It").SizeDelta());
        EXPECT_EQ(Box("It"), expected) << fields;
        DestroyNow(&canvas);
    }
}

TEST_F(Layout, TheCanvasGrowsWithTheScreensShape) {
    Show("- {name: It, RectTransform: {anchor: TopRight, size: 100}}");
    // The lesser of the two ratios to 1280 by 720 sets the scale: here 2.625 and 2 give 2, and
    // below 0.5 and 0.67 give 0.5.
    Shared<Screen>().size = {3360, 1440};
    EXPECT_EQ(Box("It"), Sides(3160, 1240, 3360, 1440));
    Shared<Screen>().size = {640, 480};
    EXPECT_EQ(Box("It"), Sides(590, 430, 640, 480));
}

TEST_F(Layout, ItFollowsCodeThatMovesTheTransform) {
    Show("- {name: It, RectTransform: {anchor: BottomLeft, size: 100}}");
    // The pose holds the middle of the box, while the anchored position is measured at its lower
    // left corner here.
    Get("It").Pose().SetPosition({300, 200, 0});
    EXPECT_EQ(Get("It").AnchoredPosition(), Vec2(250, 150));
    EXPECT_EQ(Box("It"), Sides(250, 150, 350, 250));
}

TEST_F(Layout, ARowSharesWhatIsLeftAndLetsItsChildrenBeAnimated) {
    Show(R"(
- HorizontalLayoutGroup: {spacing: 10, padding: 20}
  children:
    - {name: Fixed, RectTransform: {size: 100}}
    - {name: Hidden, RectTransform: {size: 100}, active: false}
    - {name: Free, RectTransform: {size: 100}, LayoutElement: {ignoreLayout: true}}
    - {name: Rest, RectTransform: {}}
)");
    EXPECT_EQ(Box("Fixed"), Sides(20, 310, 120, 410));
    EXPECT_EQ(Box("Free"), Sides(590, 310, 690, 410));
    // The row places Rest from x 130 to 1260, and this offset of 5 is added without being
    // overwritten.
    Get("Rest").SetAnchoredPosition({5, 0});
    EXPECT_EQ(Box("Rest"), Sides(135, 20, 1265, 700));
}

TEST_F(Layout, AGridWrapsAndItsOwnerGrowsToHoldIt) {
    Show(R"(
- name: Grid
  RectTransform: {anchor: TopLeft, size: [350, 0], fit: Height}
  GridLayoutGroup: {cellSize: 100, spacing: 10, align: TopLeft}
  children: [{each: 4, name: "Cell${n}", RectTransform: {}}]
)");
    // Three cells fit, as 3 * 100 + 2 * 10 = 320; a fourth would need 430. Two rows are 210 high,
    // so the owner reaches down to 720 - 210 = 510.
    EXPECT_EQ(Box("Grid"), Sides(0, 510, 350, 720));
    EXPECT_EQ(Box("Cell4"), Sides(0, 510, 100, 610));
}

TEST_F(Layout, ALabelWrapsThenShrinksThenOwnsUp) {
    const auto layOut = [](std::string_view text, Vec2 box) {
        return LayOutText(Font::Get(FontFace::Body), ReadPlainText(text), {.size = 40, .minSize = 20}, box);
    };
    const TextLayout wrapped = layOut("carrera rápida", {160, 100});
    EXPECT_TRUE(wrapped.fits);
    EXPECT_EQ(wrapped.size, 40);
    EXPECT_LT(wrapped.characters.back().pen.y, wrapped.characters.front().pen.y);

    // One word has no place to wrap, so only its size can give. At a width of 60 even the least
    // size of 20 is too large.
    const TextLayout shrunk = layOut("Campeonato", {160, 100});
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.size, 40);
    EXPECT_EQ(shrunk.characters.back().pen.y, shrunk.characters.front().pen.y);

    EXPECT_FALSE(layOut("Campeonato", {60, 100}).fits);
    EXPECT_FALSE(layOut("a", {0, 0}).fits);
}

TEST_F(Layout, TagsAreReadOnlyAsMarkupAndBrokenTextIsSurvived) {
    const std::string text = "a<size=50%><color=#FF0000>b</color></size><i>";
    EXPECT_EQ(ReadPlainText(text).size(), text.size());
    const auto styled = ReadMarkup(text, 30);
    // The five are a, b and the three characters of the unknown tag, which stays as text.
    ASSERT_EQ(styled.size(), 5u);
    EXPECT_EQ(std::pair(styled[1].scale, styled[1].color), std::pair(0.5f, std::optional(Color{1, 0, 0})));
    EXPECT_EQ(std::pair(styled[2].scale, styled[2].color), std::pair(1.f, std::optional<Color>()));

    // The two broken bytes count as one character each, and so does the cut-off pair at the end.
    EXPECT_EQ(ReadPlainText("\xC3(\xFF\xE2\x82").size(), 4u);
    EXPECT_EQ(Font::MissingCharacters("¡¿ñÑáéíóúüÁãõçâêôàºª€…☃☃"), "☃");
}

}  // namespace
}  // namespace Engine
