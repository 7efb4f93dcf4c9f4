#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/drawing/CanvasPainter.h"
#include "support/UiTest.h"

namespace Engine {
namespace {

class Painting : public UiTest {
protected:
    const DrawList& Paint() {
        list.Clear();
        Shared<CanvasPainter>().PaintScreen(list);
        return list;
    }

    float PaintedArea() {
        const auto indices = Paint().Indices();
        const auto corner = [&](size_t i) { return Vec3(list.Vertices()[indices[i]].position, 0); };
        float area = 0;
        for (size_t i = 0; i < indices.size(); i += 3)
            area += Length(Cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        return area;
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
    EXPECT_EQ(Paint().Batches().size(), 2u);
    Get<Image>("Cover").SetAlpha(0.5f);
    EXPECT_EQ(Paint().Batches().size(), 3u);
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
    EXPECT_EQ(picture.ColorAt(100, 190), Color::White());
    EXPECT_EQ(picture.ColorAt(195, 195), Color::Black());
    EXPECT_EQ(picture.ColorAt(100, 210), Color::Black());
    EXPECT_EQ(picture.ColorAt(640, 360), Color::FromRgb(0x00FF00));
    EXPECT_EQ(picture.ColorAt(640, 420), Color::Black());
}

}  // namespace
}  // namespace Engine
