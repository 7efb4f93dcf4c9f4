/*
 * Paints small screens and judges the result at two levels: the triangles, batches and texture
 * coordinates that CanvasPainter puts into a draw list, and the pixels of a screenshot. The
 * fixture's helpers repaint on each call into one shared list, so a test that reads the list
 * itself sees what the last helper painted. A texture made by the test marks a picture, whose
 * batches are then found by comparing pointers. Painting on other threads is waited for with a
 * bounded number of short sleeps.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/drawing/Atlas.h"
#include "engine/ui/drawing/CanvasPainter.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

class Painting : public UiTest {
protected:
    // The returned list is the fixture's own, and the next call overwrites it.
    const DrawList& Paint() {
        list.Clear();
        Shared<CanvasPainter>().PaintScreen(list);
        return list;
    }

    // Adds up half the length of each triangle's cross product. Overlapping triangles count twice,
    // so a part drawn twice shows up as too large an area.
    float PaintedArea() {
        const auto indices = Paint().Indices();
        const auto corner = [&](size_t i) { return Vec3(list.Vertices()[indices[i]].position, 0); };
        float area = 0;
        for (size_t i = 0; i < indices.size(); i += 3)
            area += Length(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        return area;
    }

    // Of the triangles drawn with the texture.
    float AreaOf(const Texture* texture) {
        Paint();
        const auto corner = [&](uint32_t index) { return Vec3(list.Vertices()[index].position, 0); };
        float area = 0;
        for (const DrawList::Batch& batch : list.Batches()) {
            if (batch.style.texture != texture) continue;
            // The indices of a batch point into the vertices of the whole list, so only the
            // indices are narrowed to the batch.
            const auto indices = list.Indices().subspan(batch.firstIndex, batch.indexCount);
            for (size_t i = 0; i < indices.size(); i += 3) {
                area += Length(Cross(corner(indices[i + 1]) - corner(indices[i]),
                                     corner(indices[i + 2]) - corner(indices[i]))) /
                        2;
            }
        }
        return area;
    }

    bool Shows(const Texture* texture) {
        return std::ranges::any_of(Paint().Batches(),
                                   [&](const auto& batch) { return batch.style.texture == texture; });
    }

    DrawList list;
};

TEST_F(Painting, EveryFillShowsItsShare) {
    Show("- {name: It, RectTransform: {size: 96}, Image: {}}");
    auto& image = Get<Image>("It");
    for (const ImageFill fill : EnumValues<ImageFill>()) {
        for (const float amount : {0.f, 0.125f, 0.5f, 0.875f}) {
            for (const float radius : {0.f, 20.f}) {
                image.fill = fill;
                image.plate.radius = radius;
                image.SetFillAmount(amount);
                // The area asked for is the same with round corners, so 0.125 gives 1,152 of 9,216
                // either way: the triangles span the corners too.
                EXPECT_NEAR(PaintedArea(), 96 * 96 * amount, 1) << EnumName(fill) << ' ' << amount << ' ' << radius;
            }
        }
    }
}

TEST_F(Painting, PlatesIconsAndLettersShareABatchAndWhatIsCoveredIsLeftOut) {
    Show(R"(
- {Image: {sprite: Art/Logo}, Mask: {}}
- {name: Cover, Image: {}}
- {each: 5, RectTransform: {size: 100}, Image: {style: Button}, children: [{Image: {sprite: Icons/Coin}}, {Text: {style: Title, text: $n}}]}
)");
    // The five plates, icons and letters and the cover come to two batches. A half clear cover
    // brings back the logo beneath it as a third.
    EXPECT_EQ(Paint().Batches().size(), 2u);
    Get<Image>("Cover").SetAlpha(0.5f);
    EXPECT_EQ(Paint().Batches().size(), 3u);
}

// A camera that draws into a texture draws only while the texture is painted, so a popup over a preview spares it.
TEST_F(Painting, WhatASolidPanelHidesWholeIsLeftOut) {
    Show(R"(
- {name: Preview, RectTransform: {size: 100}, RawImage: {}}
- {name: Panel, RectTransform: {size: 400}, Image: {style: Panel}}
)");
    const auto preview = std::make_shared<Texture>(Bitmap({4, 4}));
    Get<RawImage>("Preview").texture = preview;
    auto& panel = Get<Image>("Panel");
    struct Case {
        std::string_view what;
        Vec2 at;
        float panelAlpha = 1;
        std::string_view sprite;
        bool shown = true;
    };
    // The preview is 100 wide and the panel reaches 200 from its middle: at 175 the preview spans
    // 125 to 225, and at 240 it overlaps by just 10.
    for (const Case& test :
         {Case{"under its middle", {0, 0}, 1, "", false}, Case{"out at its round corner", {175, 175}},
          Case{"out at its edge", {0, 240}}, Case{"under a faded panel", {0, 0}, 0.9f},
          Case{"under a picture with holes", {0, 0}, 1, "Art/Logo"},
          Case{"under a picture opaque all over", {0, 0}, 1, "Menu/Square", false}}) {
        // Each case sets all that an earlier one may have changed, and no sprite gives back the
        // plain panel.
        Get("Preview").SetAnchoredPosition(test.at);
        panel.SetAlpha(test.panelAlpha);
        panel.mode = ImageMode::Cover;
        panel.SetSprite(test.sprite.empty() ? nullptr : Resources::Load<Sprite>(test.sprite));
        // What a picture is like is known once it has been painted.
        Paint();
        EXPECT_EQ(Shows(preview.get()), test.shown) << test.what;
    }
}

// Beneath the solid middle of a panel, nothing is drawn; round it, what lies beneath keeps its texels.
TEST_F(Painting, WhatASolidPanelHidesInPartIsCutAwayBeneathIt) {
    Show(R"(
- {name: Picture, RectTransform: {size: [600, 300]}, RawImage: {}}
- {name: Panel, RectTransform: {size: 200}, Image: {style: Panel}}
)");
    const auto picture = std::make_shared<Texture>(Bitmap({4, 4}));
    Get<RawImage>("Picture").texture = picture;
    auto& panel = Get<Image>("Panel");
    // A faded panel cuts nothing away, so the picture's four corners can be taken from here to
    // work out where each texel belongs.
    panel.SetAlpha(0.9f);
    const std::vector<DrawVertex> whole(Paint().Vertices().begin(), Paint().Vertices().begin() + 4);
    const auto [left, right] = std::ranges::minmax(whole, {}, [](const DrawVertex& c) { return c.position.x; });
    const auto [bottom, top] = std::ranges::minmax(whole, {}, [](const DrawVertex& c) { return c.position.y; });
    // A point's share of the way across the uncut picture gives its texture coordinate, which
    // cutting must not change.
    const auto expectedUv = [&](Vec2 position) {
        const Vec2 share = (position - Vec2(left.position.x, bottom.position.y)) /
                           Vec2(right.position.x - left.position.x, top.position.y - bottom.position.y);
        return Vec2(Lerp(left.uv.x, right.uv.x, share.x), Lerp(bottom.uv.y, top.uv.y, share.y));
    };

    struct Case {
        std::string_view what;
        float alpha = 1, turn = 0;
        Vec2 at;
        // What the panel cuts away: 132 * 116 = 15,312 leaves 164,688 of 180,000. Raised by 150,
        // the panel's middle sits on the picture's top edge, so half of the 116 counts. Left at 0,
        // the picture is drawn whole.
        float hidden = 0;
    };
    // Its middle is 136 by 120 within its round corners and its lip, less two pixels all round.
    for (const Case& test : {Case{"a solid panel", 1, 0, {0, 0}, 132 * 116}, Case{"a faded one", 0.9f},
                             Case{"a turned one", 1, 10}, Case{"one half off the picture", 1, 0, {0, 150}, 132 * 58}}) {
        panel.SetAlpha(test.alpha);
        Get("Panel").SetAnchoredPosition(test.at);
        Get("Panel").Object().Pose().SetLocalEulerAngles({0, 0, test.turn});
        EXPECT_NEAR(AreaOf(picture.get()), 600 * 300 - test.hidden, 1) << test.what;
        // This reads the list that AreaOf has just painted.
        for (const DrawList::Batch& batch : list.Batches()) {
            if (batch.style.texture != picture.get()) continue;
            for (const uint32_t index : list.Indices().subspan(batch.firstIndex, batch.indexCount)) {
                const DrawVertex& corner = list.Vertices()[index];
                EXPECT_NEAR(Distance(corner.uv, expectedUv(corner.position)), 0, 1e-5f) << test.what;
            }
        }
    }
}

// A screen that a solid background covers is not cleared first, and shows nothing of the frame before.
TEST_F(Painting, AScreenThatItsBackgroundCoversNeedsNoClearing) {
    Show(R"(
- {name: Background, RectTransform: {}, Backdrop: {color: "#3060C0", edgeTint: "#80A0FF"}}
- {RectTransform: {size: 400}, Image: {color: white}}
- {name: Panel, RectTransform: {size: 300}, Image: {style: Panel}}
)");
    EXPECT_TRUE(Paint().coversTarget);
    auto& panel = Get<Image>("Panel");
    // Just short of solid, so that nothing is cut while the colours differ by less than one step.
    panel.SetAlpha(0.999f);
    const Bitmap uncut = Shared<Graphics>().Screenshot();
    panel.SetAlpha(1);
    const Bitmap cut = Shared<Graphics>().Screenshot();
    // A faded panel is not cut round, and shows what lies beneath it only a little. Cut round, the square beneath it
    // leaves no pixel of the background showing, on its diagonal neither.
    ASSERT_EQ(cut.Size(), uncut.Size());
    int differing = 0;
    for (size_t i = 0; i < cut.Pixels().size(); ++i) {
        // Signed numbers, so that a darker pixel does not wrap round. A difference of 1 is let
        // pass as rounding.
        const glm::ivec4 difference = glm::abs(glm::ivec4(cut.Pixels()[i]) - glm::ivec4(uncut.Pixels()[i]));
        differing += std::max({difference.r, difference.g, difference.b, difference.a}) > 1;
    }
    EXPECT_EQ(differing, 0);

    Get("Background").Object().SetActive(false);
    EXPECT_FALSE(Paint().coversTarget);
}

// A mostly clear picture is drawn over its painted parts only, each showing what lies under it as the whole would.
TEST_F(Painting, ARawImageDrawsOnlyItsPaintedPartsWithTheirOwnPixels) {
    Show("- {name: Map, RectTransform: {size: 100}, RawImage: {}}");
    auto& image = Get<RawImage>("Map");
    // The lower half of the texture shows.
    image.uvRect = {{0, 0.5f}, {1, 1}};
    image.texture = std::make_shared<Texture>(Bitmap({4, 4}));
    const std::vector<DrawVertex> whole(Paint().Vertices().begin(), Paint().Vertices().end());
    ASSERT_EQ(whole.size(), 4u);
    const auto [least, most] =
        std::ranges::minmax(whole, {}, [](const DrawVertex& corner) { return corner.position.x; });
    const auto [lowest, highest] =
        std::ranges::minmax(whole, {}, [](const DrawVertex& corner) { return corner.position.y; });
    const auto expectedUv = [&](Vec2 position) {
        const Vec2 share = (position - Vec2(least.position.x, lowest.position.y)) /
                           Vec2(most.position.x - least.position.x, highest.position.y - lowest.position.y);
        return Vec2(Lerp(least.uv.x, most.uv.x, share.x), Lerp(lowest.uv.y, highest.uv.y, share.y));
    };

    // Of the texture: a part above the shown half is left out, and one across its edge is cut at it.
    image.paintedParts = {{{0, 0}, {1, 0.25f}}, {{0, 0.5f}, {0.5f, 0.75f}}, {{0.5f, 0.625f}, {1, 1}}};
    // The shown half of the texture, 0.5 to 1, spans 100 units, so a height of 0.25 becomes 50 and
    // 0.375 becomes 75. The first part ends at 0.25 and adds nothing.
    EXPECT_NEAR(PaintedArea(), 50 * 50 + 50 * 75, 1);
    for (const DrawVertex& corner : list.Vertices()) {
        EXPECT_NEAR(Distance(corner.uv, expectedUv(corner.position)), 0, 1e-5f)
            << corner.position.x << "," << corner.position.y;
    }
    // This part ends just where the shown half begins, and touching is not overlapping.
    image.paintedParts = {{{0, 0}, {1, 0.5f}}};
    EXPECT_EQ(PaintedArea(), 0);
}

TEST_F(Painting, AHiddenPartCanBePaintedAheadOnOtherThreads) {
    const auto logo = Resources::Load<Sprite>("Art/Logo");
    Atlas ahead, atSight;
    // While preparing, a request gives no texture but starts the painting; the same request
    // afterwards gives the finished picture.
    ahead.SetPreparing(true);
    EXPECT_EQ(ahead.Picture(*logo, 1.5f).texture, nullptr);
    ahead.SetPreparing(false);
    const AtlasPicture prepared = ahead.Picture(*logo, 1.5f), painted = atSight.Picture(*logo, 1.5f);
    ASSERT_NE(prepared.texture, nullptr);
    EXPECT_EQ(prepared.size, painted.size);
    // Whole pages are compared, which works because each atlas holds this one picture.
    EXPECT_TRUE(std::ranges::equal(prepared.texture->Pixels().Pixels(), painted.texture->Pixels().Pixels()));

    // Once done, it goes on a page at a trim, whose texture can then be uploaded before the picture is first shown.
    Atlas early;
    early.SetPreparing(true);
    early.Picture(*logo, 1.5f);
    early.SetPreparing(false);
    std::vector<const Texture*> ready;
    // The work ends at no set time, so trims go on until a texture is ready, 2,000 at most.
    for (int trims = 0; ready.empty() && trims < 2000; ++trims) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        early.Trim();
        ready = early.TakeReadyTextures();
    }
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(early.Picture(*logo, 1.5f).texture, ready[0]);

    SceneObject& hidden =
        *Show("- {active: false, RectTransform: {size: 300}, children: [{Image: {sprite: Art/Logo}}]}").Children()[0];
    const auto same = [](const Bitmap& a, const Bitmap& b) { return std::ranges::equal(a.Pixels(), b.Pixels()); };
    const Bitmap shut = Shared<Graphics>().Screenshot();
    // Prepainting must leave no trace on the screen while the part is hidden, and the first
    // screenshot after it opens must already show it.
    Shared<CanvasPainter>().Prepaint(hidden);
    EXPECT_TRUE(same(Shared<Graphics>().Screenshot(), shut));
    hidden.SetActive(true);
    EXPECT_FALSE(same(Shared<Graphics>().Screenshot(), shut));
}

// Until its drawings are painted, a part that has just opened leaves what lies beneath it in the picture.
TEST_F(Painting, APartHeldUntilItIsPaintedShowsOnceItsDrawingsAreDone) {
    Show(R"(
- {name: Beneath, RectTransform: {size: 100}, RawImage: {}}
- {name: Opened, RectTransform: {}, children: [{Image: {}}, {RectTransform: {size: 280}, Image: {sprite: Art/Logo}}]}
)");
    const auto beneath = std::make_shared<Texture>(Bitmap({4, 4}));
    Get<RawImage>("Beneath").texture = beneath;
    // Opened has a solid image over the whole screen, so Beneath goes from the batches once Opened
    // is drawn. That is what Shows tests.
    Shared<CanvasPainter>().HoldUntilPainted(Get("Opened").Object());
    Shared<Graphics>().Screenshot();
    EXPECT_TRUE(Shows(beneath.get()));
    for (int frame = 0; frame < 2000 && Shows(beneath.get()); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Shared<Graphics>().Screenshot();
    }
    EXPECT_FALSE(Shows(beneath.get()));
}

TEST_F(Painting, MasksClipAndWorldCanvasesAreSeenByCameras) {
    Build(R"(
children:
  - {Camera: {clear: Color, backgroundColor: black}}
  - {position: [0, 0, 10], scale: 0.01, RectTransform: {size: 100}, Canvas: {space: World}, children: [{Image: {color: "#00FF00"}}]}
)");
    Show(
        "- {RectTransform: {anchor: TopLeft, size: 200}, Mask: {radius: 60}, children: [{RectTransform: {margin: -50}, "
        "Image: {}}]}");
    const Bitmap picture = Shared<Graphics>().Screenshot();
    // The child reaches 50 beyond the mask, to 250, so 210 would be white without it. The round
    // corner has its centre at 140, 140, and 195, 195 lies about 78 from it, beyond the radius of
    // 60.
    EXPECT_EQ(picture.ColorAt(100, 190), Color::White());
    EXPECT_EQ(picture.ColorAt(195, 195), Color::Black());
    EXPECT_EQ(picture.ColorAt(100, 210), Color::Black());
    EXPECT_EQ(picture.ColorAt(640, 360), Color::FromRgb(0x00FF00));
    EXPECT_EQ(picture.ColorAt(640, 420), Color::Black());
}

}  // namespace
}  // namespace Engine
