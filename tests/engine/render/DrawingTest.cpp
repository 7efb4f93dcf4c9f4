#include <atomic>
#include <thread>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MATCHER_P(Is, expected, "") {
    *result_listener << InspectValue(arg) << " instead of " << InspectValue(expected);
    return Distance(arg.ToVec4(), expected.ToVec4()) < 0.03f;
}

// The camera sees -2..2 both ways, on blue. A square is red and one unit wide.
class Drawing : public EngineTest {
protected:
    Drawing() {
        Shared<Screen>().size = {64, 64};
        MakeTemplate("MeshRenderer: {mesh: Quad, material: {shader: Unlit, properties: {_Color: [1, 0, 0]}}}",
                     "Square");
        MakeTemplate(
            "{position: [0, 0, -5], Camera: {orthographic: true, orthographicSize: 2, "
            "backgroundColor: [0, 0, 1]}}",
            "Eye");
        camera = Build("use: Eye").GetComponent<Camera>();
    }

    Color Seen(Vec2 world) {
        const Vec2i pixel = camera->WorldToScreenPoint({world, 0});
        return Shared<Graphics>().Screenshot().ColorAt(pixel.x, 63 - pixel.y);
    }

    DrawStatistics DrawFrame() {
        runtime->RunFrame(true);
        return Shared<Graphics>().Statistics();
    }

    Ref<Camera> camera;
};

TEST_F(Drawing, ShowsFrontFacesWhereTheyAreAndTheNearerOnTop) {
    Build("{use: Square, position: [1, 1, 0]}");
    Build("{use: Square, position: [-1, 1, 0], rotation: [0, 180, 0]}");
    Build("{use: Square, position: [-1, -1, 0], scale: [-1, 1, 1]}");
    auto& nearer = Build("{use: Square, position: [1.4, 1, -1]}").RequireComponent<Renderer>();
    nearer.OwnMaterial()->SetColor(kGreen.WithAlpha(0.5f));
    nearer.OwnMaterial()->state.blend = Blend::Alpha;

    EXPECT_THAT(Shared<Graphics>().Screenshot().ColorAt(42, 16), Is(kRed));
    EXPECT_THAT(Seen({1.2f, 1}), Is(Color{0.5f, 0.5f, 0}));
    EXPECT_THAT(Seen({-1, 1}), Is(kBlue));
    EXPECT_THAT(Seen({-1, -1}), Is(kRed));
}

TEST_F(Drawing, SubmitsOnlyWhatIsInViewInRangeAndOnTheCamerasLayers) {
    camera->cullingMask = ~LayerMask::Named({"UI"});
    auto& seen = Build("use: Square").RequireComponent<Renderer>();
    Build("{use: Square, position: [3, 0, 0]}");
    Build("{use: Square, layer: UI}");
    Build("{use: Square, MeshRenderer: {drawDistance: 4}}");
    EXPECT_EQ(DrawFrame().triangles, 2);
    EXPECT_TRUE(seen.IsVisible());

    auto simpler = std::make_shared<Mesh>(Mesh::Quad());
    simpler->indices.resize(3);
    seen.farMesh = simpler;
    seen.farDistance = 4;
    EXPECT_EQ(DrawFrame().triangles, 1);
}

TEST_F(Drawing, BonesCarryTheirPartsInOneCall) {
    auto& renderer = Build(R"(
SkinnedMeshRenderer: {material: Materials/Unlit, bones: [A, B]}
children: [{name: A, position: [-1, 0, 0]}, {name: B, position: [1, 1, 0]}])")
                         .RequireComponent<Renderer>();
    auto mesh = std::make_shared<Mesh>();
    mesh->Append(Mesh::Quad(), Mat4(1), kRed);
    mesh->Append(Mesh::Quad(), Mat4(1), kGreen);
    mesh->bones = {0, 0, 0, 0, 1, 1, 1, 1};
    renderer.mesh = mesh;
    EXPECT_THAT(Seen({-1, 0}), Is(kRed));
    EXPECT_THAT(Seen({1, 1}), Is(kGreen));
    EXPECT_EQ(DrawFrame().drawCalls, 1);
}

TEST_F(Drawing, AStaticBatchLooksTheSameInFewerCalls) {
    Build(R"(
position: [0.1, 0, 0]
StaticBatch:
children:
  - {each: [[0.5, 1, 0], [1.4, -1, 0]], position: $item, MeshRenderer: {mesh: Quad, material: Materials/Unlit}})");
    EXPECT_EQ(DrawFrame().drawCalls, 1);
    EXPECT_THAT(Seen({1.95f, -1}), Is(Color::White()));
    EXPECT_THAT(Seen({0.6f, 1}), Is(Color::White()));
}

TEST_F(Drawing, APreviewIsDrawnUprightAndOnlyWhileShown) {
    camera->cullingMask = {};
    Build("{use: Square, position: [1, 1, 0]}");
    auto& preview = Build("{use: Eye, Camera: {backgroundColor: [0, 1, 0]}}").RequireComponent<Camera>();
    preview.targetTexture = RenderTexture::Temporary({32, 32});
    EXPECT_EQ(DrawFrame().drawCalls, 0);

    const DrawStyle style{.texture = preview.targetTexture.get(), .clip = Rect{{8, 0}, {64, 64}}};
    Shared<Graphics>().overlay.Add(&preview, [&](DrawList& list) { list.AddRect(style, {{0, 0}, {64, 64}}); });
    EXPECT_THAT(Seen({1, 1}), Is(kRed));
    EXPECT_THAT(Seen({1, -1}), Is(kGreen));
    EXPECT_THAT(Seen({-1.9f, 0}), Is(kBlue));
}

// A temporary texture is drawn anew whenever it is shown, so its target is given back while it is not.
TEST_F(Drawing, APreviewGivesBackItsTargetWhileUnseenOrOff) {
    camera->cullingMask = {};
    auto& preview = Build("{use: Eye, Camera: {backgroundColor: [0, 1, 0]}}").RequireComponent<Camera>();
    preview.targetTexture = RenderTexture::Temporary({32, 32});
    bool shown = true;
    Shared<Graphics>().overlay.Add(&preview, [&](DrawList& list) {
        if (shown) list.AddRect({.texture = preview.targetTexture.get()}, {{0, 0}, {64, 64}});
    });
    const auto& card = preview.targetTexture->gpu.resource;
    DrawFrame();
    EXPECT_NE(card, nullptr);
    // The second frame of a run also draws the next picture ahead.
    DrawFrame();
    EXPECT_NE(card, nullptr);
    shown = false;
    DrawFrame();
    EXPECT_EQ(card, nullptr);

    shown = true;
    EXPECT_THAT(Seen({0, 0}), Is(kGreen));
    preview.SetEnabled(false);
    EXPECT_EQ(card, nullptr);
}

// In a run of drawn frames, a camera's picture in the overlay is drawn at the end of the frame before the one that
// shows it. A frame that follows none that was drawn draws it at once, so that it never shows what is long past.
TEST_F(Drawing, APictureInTheOverlayIsDrawnAFrameAheadInARunOfDrawnFrames) {
    camera->cullingMask = {};
    auto& preview = Build("{use: Eye, Camera: {backgroundColor: [0, 1, 0]}}").RequireComponent<Camera>();
    preview.targetTexture = std::make_shared<RenderTexture>(Vec2i(32));
    Shared<Graphics>().overlay.Add(&preview, [&](DrawList& list) {
        list.AddRect({.texture = preview.targetTexture.get()}, {{0, 0}, {64, 64}});
    });
    const auto shownAfter = [&](Color background, int undrawnFrames) {
        for (int frame = 0; frame < undrawnFrames; ++frame) runtime->RunFrame(false);
        preview.backgroundColor = background;
        return Seen({0, 0});
    };
    EXPECT_THAT(shownAfter(kGreen, 1), Is(kGreen));
    EXPECT_THAT(shownAfter(kRed, 1), Is(kRed));
    EXPECT_THAT(shownAfter(Color::White(), 1), Is(kRed));
    EXPECT_THAT(shownAfter(kGreen, 1), Is(Color::White()));
    EXPECT_THAT(shownAfter(kRed, 2), Is(kRed));
}

// Read band by band, a shrunk picture is the same as the whole one shrunk, also where the sizes do not divide.
TEST_F(Drawing, AShrunkReadingIsTheWholePictureShrunk) {
    Build("{use: Square, position: [0.3, 0.2, 0], scale: [1.3, 0.7, 1]}");
    Build("{use: Square, position: [-1.1, -0.6, 0], rotation: [0, 0, 30]}");
    camera->targetTexture = std::make_shared<RenderTexture>(Vec2i(200, 131));
    camera->Render();
    const Bitmap whole = camera->targetTexture->ReadPixels().Shrunk(3);
    const Bitmap shrunk = camera->targetTexture->ReadPixels(3);
    ASSERT_EQ(shrunk.Size(), Vec2i(66, 43));
    EXPECT_TRUE(std::ranges::equal(shrunk.Pixels(), whole.Pixels()));
}

// Once on the card, a painted texture holds no pixels; it paints them again only when they are asked for.
TEST_F(Drawing, APaintedTextureIsPaintedOnceAndKeepsNoPixelsOnceUploaded) {
    int paintings = 0;
    const Texture painted({2, 2}, [&] {
        ++paintings;
        return Bitmap({2, 2}, kGreen);
    });
    Shared<Graphics>().overlay.Add(camera.Get(), [&](DrawList& list) { list.AddRect({&painted}, {{0, 0}, {64, 64}}); });
    EXPECT_THAT(Seen({-1, -1}), Is(kGreen));
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(paintings, 1);
    EXPECT_THAT(painted.Pixels().ColorAt(1, 1), Is(kGreen));
    EXPECT_EQ(paintings, 2);
}

// A texture stays on the card until four scenes in a row have not drawn it; then it goes, and is painted again when
// it shows. A sheet, of which the card has the only copy, stays.
TEST_F(Drawing, ATextureLeavesTheCardOnceFourScenesInARowHaveNotDrawnIt) {
    Resources::Provide("Next.scene.yaml", "children: []");
    int paintings = 0;
    const Texture painted({2, 2}, [&] {
        ++paintings;
        return Bitmap({2, 2}, kGreen);
    });
    const Texture everywhere(Bitmap({2, 2}, kRed));
    const auto sheet = Texture::Sheet({2, 2});
    sheet->Paste(Bitmap({2, 2}, kBlue), {0, 0});
    bool showPainted = true;
    const Referable overlayOwner;
    Shared<Graphics>().overlay.Add(&overlayOwner, [&](DrawList& list) {
        if (showPainted) list.AddRect({&painted}, {{0, 0}, {32, 32}});
        if (showPainted) list.AddRect({sheet.get()}, {{32, 0}, {64, 32}});
        list.AddRect({&everywhere}, {{0, 32}, {64, 64}});
    });
    const auto screenAt = [](int x, int y) { return Shared<Graphics>().Screenshot().ColorAt(x, y); };
    const auto changeScene = [this] {
        Scenes::Load("Next");
        DrawFrame();
    };

    EXPECT_THAT(screenAt(16, 48), Is(kGreen));
    showPainted = false;
    for (int scene = 0; scene < 4; ++scene) changeScene();
    EXPECT_NE(painted.gpu.resource, nullptr);

    changeScene();
    EXPECT_EQ(painted.gpu.resource, nullptr);
    EXPECT_NE(everywhere.gpu.resource, nullptr);
    EXPECT_EQ(paintings, 1);

    showPainted = true;
    EXPECT_THAT(screenAt(16, 48), Is(kGreen));
    EXPECT_THAT(screenAt(48, 48), Is(kBlue));
    EXPECT_THAT(screenAt(16, 16), Is(kRed));
    EXPECT_EQ(paintings, 2);
}

// A texture prepared ahead is painted at the start of the next drawn frame, once, and not held until then.
TEST_F(Drawing, APreparedTextureIsPaintedInTheNextDrawnFrame) {
    int paintings = 0;
    const auto painter = [&] {
        ++paintings;
        return Bitmap({2, 2}, kGreen);
    };
    auto prepared = std::make_shared<Texture>(Vec2i(2), painter);
    Shared<Graphics>().Prepare(prepared);
    Shared<Graphics>().Prepare(prepared);
    runtime->RunFrame(false);
    EXPECT_EQ(paintings, 0);
    DrawFrame();
    EXPECT_EQ(paintings, 1);
    Shared<Graphics>().overlay.Add(camera.Get(), [&](DrawList& list) {
        list.AddRect({prepared.get()}, {{0, 0}, {64, 64}});
    });
    EXPECT_THAT(Seen({-1, -1}), Is(kGreen));
    EXPECT_EQ(paintings, 1);

    auto dropped = std::make_shared<Texture>(Vec2i(2), painter);
    const std::weak_ptr<Texture> watched = dropped;
    Shared<Graphics>().Prepare(dropped);
    dropped.reset();
    EXPECT_TRUE(watched.expired());
    DrawFrame();
    EXPECT_EQ(paintings, 1);
}

// A texture whose painter needs nothing of the main thread paints ahead on a thread of its own, once, and is drawn
// with what it painted; any other paints where it is drawn, as before. Pixels set meanwhile win over the painting.
TEST_F(Drawing, ATextureThatMayPaintAheadPaintsOnceOnAThreadOfItsOwn) {
    std::atomic<int> paintings = 0;
    std::atomic<bool> onMainThread = false;
    const auto painter = [&, main = std::this_thread::get_id()] {
        ++paintings;
        onMainThread = std::this_thread::get_id() == main;
        return Bitmap({2, 2}, kGreen);
    };
    Texture ahead(Vec2i(2), painter), here(Vec2i(2), painter), replaced(Vec2i(2), painter);
    ahead.LetPaintAhead();
    replaced.LetPaintAhead();
    for (int twice = 0; twice < 2; ++twice) ahead.PaintAhead();
    here.PaintAhead();
    const Texture* shown = &ahead;
    Shared<Graphics>().overlay.Add(camera.Get(), [&](DrawList& list) { list.AddRect({shown}, {{0, 0}, {64, 64}}); });
    EXPECT_THAT(Seen({-1, -1}), Is(kGreen));
    EXPECT_EQ(paintings, 1);
    EXPECT_FALSE(onMainThread);

    shown = &here;
    EXPECT_THAT(Seen({-1, -1}), Is(kGreen));
    EXPECT_EQ(paintings, 2);
    EXPECT_TRUE(onMainThread);

    replaced.PaintAhead();
    replaced.SetPixels(Bitmap({2, 2}, kRed));
    shown = &replaced;
    EXPECT_THAT(Seen({-1, -1}), Is(kRed));
}

// A painting ahead that nothing asks for is let go of once it is older than the frame given, and the texture paints
// again when it is drawn after all; a younger one is kept.
TEST_F(Drawing, APaintingAheadThatNothingAskedForIsLetGoOf) {
    std::atomic<int> paintings = 0;
    const auto painter = [&] {
        ++paintings;
        return Bitmap({2, 2}, kGreen);
    };
    Texture young(Vec2i(2), painter), old(Vec2i(2), painter);
    young.LetPaintAhead();
    old.LetPaintAhead();
    young.PaintAhead();
    Texture::ForgetPaintingsAheadBefore(Time::Frame());
    EXPECT_THAT(young.Pixels().ColorAt(0, 0), Is(kGreen));
    EXPECT_EQ(paintings, 1) << "a painting begun in this very frame is kept";

    old.PaintAhead();
    Texture::ForgetPaintingsAheadBefore(Time::Frame() + 1);
    EXPECT_EQ(paintings, 2);
    EXPECT_THAT(old.Pixels().ColorAt(0, 0), Is(kGreen));
    EXPECT_EQ(paintings, 3) << "an older painting that nothing asked for is painted again";
}

TEST_F(Drawing, TheOverlayFollowsChangedTexturesAndMasks) {
    Texture atlas(Bitmap({2, 2}, kRed), {TextureFilter::Nearest});
    Texture mask(Bitmap({2, 2}, Color::White()), {TextureFilter::Nearest});
    const Rect all{{0, 0}, {64, 64}};
    Shared<Graphics>().overlay.Add(
        camera.Get(), [&](DrawList& list) { list.AddRect({.texture = &atlas, .mask = &mask, .maskArea = all}, all); });
    EXPECT_THAT(Seen({-1, -1}), Is(kRed));
    atlas.Paste(Bitmap({1, 1}, kGreen), {0, 1});
    mask.Paste(Bitmap({1, 1}), {1, 0});
    EXPECT_THAT(Seen({-1, -1}), Is(kGreen));
    EXPECT_THAT(Seen({-1, 1}), Is(kRed));
    EXPECT_THAT(Seen({1, 1}), Is(kBlue));
}

// What is pasted on a sheet is uploaded by itself, wherever it lies, and so is what many pastes change; what falls
// off the sheet is dropped.
TEST_F(Drawing, ASheetShowsAllThatIsPastedOnIt) {
    const auto sheet = Texture::Sheet({2, 2}, {TextureFilter::Nearest});
    Shared<Graphics>().overlay.Add(camera.Get(), [&](DrawList& list) {
        list.AddRect({.texture = sheet.get()}, {{0, 0}, {64, 64}});
    });
    sheet->Paste(Bitmap({1, 1}, kGreen), {0, 1});
    sheet->Paste(Bitmap({1, 1}, kRed), {1, 0});
    EXPECT_THAT(Seen({-1, -1}), Is(kGreen));
    EXPECT_THAT(Seen({1, 1}), Is(kRed));
    for (int i = 0; i < 40; ++i) sheet->Paste(Bitmap({1, 1}, i % 2 ? kRed : kGreen), i % 2 ? Vec2i(0, 1) : Vec2i(1, 0));
    EXPECT_THAT(Seen({-1, -1}), Is(kRed));
    EXPECT_THAT(Seen({1, 1}), Is(kGreen));

    Bitmap overhanging({3, 3}, kBlue);
    overhanging.At(2, 2) = kGreen.ToBytes();
    sheet->Paste(overhanging, {-2, -2});
    sheet->Paste(Bitmap({2, 2}, kBlue), {1, 1});
    EXPECT_THAT(Seen({-1, 1}), Is(kGreen));
    EXPECT_THAT(Seen({1, 1}), Is(kGreen));
    EXPECT_THAT(Seen({1, -1}), Is(kBlue));
}

// The overlay draws what hides all beneath it without blending: anything see-through in it must still blend.
TEST_F(Drawing, TheOverlayHidesWhatIsBeneathOnlyWhereItIsOpaque) {
    const Color halfRed = kRed.WithAlpha(0.5f), overBlue{0.5f, 0, 0.5f};
    Bitmap holed({2, 2}, kRed);
    holed.At(0, 0) = halfRed.ToBytes();
    struct Case {
        const char* what;
        Texture texture;
        Color color;
        Color seenTopLeft, seenBottomRight;
    };
    Case cases[] = {
        {"opaque", Texture(Bitmap({2, 2}, kRed)), Color::White(), kRed, kRed},
        {"tinted see-through", Texture(Bitmap({2, 2}, kRed)), Color::White().WithAlpha(0.5f), overBlue, overBlue},
        {"with a see-through pixel", Texture(holed, {TextureFilter::Nearest}), Color::White(), overBlue, kRed},
    };
    for (Case& one : cases) {
        SCOPED_TRACE(one.what);
        const Referable owner;
        Shared<Graphics>().overlay.Add(&owner, [&](DrawList& list) {
            list.AddRect({.texture = &one.texture}, {{0, 0}, {64, 64}}, one.color);
        });
        EXPECT_THAT(Seen({-1, 1}), Is(one.seenTopLeft));
        EXPECT_THAT(Seen({1, -1}), Is(one.seenBottomRight));
        if (&one == &cases[0]) {
            // Once a see-through piece is pasted on, it blends again.
            one.texture.Paste(Bitmap({1, 1}, halfRed), {0, 0});
            EXPECT_THAT(Seen({-1, 1}), Is(overBlue));
        }
    }
}

// A picture shown pixel for pixel shows its texels as they are; one that is stretched or lies between pixels is still
// filtered.
TEST_F(Drawing, APictureIsFilteredUnlessItIsShownPixelForPixel) {
    Bitmap halves({2, 1}, kRed);
    halves.At(1, 0) = kGreen.ToBytes();
    Texture picture(halves);
    const Color mean{0.5f, 0.5f, 0};
    struct Case {
        const char* what;
        Rect area;
        Vec2i pixel;  // from the top left
        Color seen;
    };
    const Case cases[] = {
        {"pixel for pixel", {{10, 10}, {12, 11}}, {11, 53}, kGreen},
        {"stretched", {{0, 10}, {64, 11}}, {32, 53}, mean},
        {"half a pixel off", {{10.5f, 10}, {12.5f, 11}}, {11, 53}, mean},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const Referable owner;
        Shared<Graphics>().overlay.Add(&owner, [&](DrawList& list) { list.AddRect({&picture}, one.area); });
        EXPECT_THAT(Shared<Graphics>().Screenshot().ColorAt(one.pixel.x, one.pixel.y), Is(one.seen));
    }
}

// Drawn at a quarter of its size, a picture of thin stripes shows their mean, and follows a change.
TEST_F(Drawing, ASmallerLevelShowsTheMeanOfThePicture) {
    Bitmap stripes({256, 256});
    for (int y = 0; y < stripes.Height(); ++y) {
        for (int x = 0; x < stripes.Width(); ++x) stripes.At(x, y) = (x % 2 ? kGreen : kRed).ToBytes();
    }
    Texture picture(stripes, {TextureFilter::Mipmaps});
    Shared<Graphics>().overlay.Add(camera.Get(), [&](DrawList& list) { list.AddRect({&picture}, {{0, 0}, {64, 64}}); });
    EXPECT_THAT(Seen({-1, -1}), Is(Color{0.5f, 0.5f, 0}));
    EXPECT_THAT(Seen({1, 1}), Is(Color{0.5f, 0.5f, 0}));
    picture.Paste(Bitmap({256, 128}, Color::White()), {0, 0});
    EXPECT_THAT(Seen({1, 1}), Is(Color::White()));
    EXPECT_THAT(Seen({1, -1}), Is(Color{0.5f, 0.5f, 0}));
}

TEST_F(Drawing, AMapIsRenderedOnDemandInARunThatHasNotDrawn) {
    Build("{use: Square, position: [0, 0, 1], rotation: [90, 0, 0]}");
    auto& map = Build(
                    "{use: Eye, active: false, position: 0, rotation: [90, 0, 0], "
                    "Camera: {nearPlane: -1000, clear: Color, backgroundColor: clear}}")
                    .RequireComponent<Camera>();
    RunFrames(2);
    EXPECT_EQ(FindShared<Device>(), nullptr);

    map.targetTexture = std::make_shared<RenderTexture>(Vec2i(32));
    map.Render(Shader::Find("Flat"));
    const Bitmap picture = map.targetTexture->ReadPixels();
    EXPECT_THAT(picture.ColorAt(16, 8), Is(Color::White()));
    EXPECT_EQ(picture.At(16, 24).a, 0);
}

struct Fence : ImageEffect {
    const Material& OnRenderImage(const Camera&) override { return material; }

    Material material{Shader::Find("FX/SphericalMask")};
};

TEST_F(Drawing, AnImageEffectSeesThePictureAndItsDepth) {
    camera->orthographic = false;
    Build("{use: Square, position: [1, 1, 0]}");
    Material& material = camera->Object().AddComponent<Fence>().material;
    // Every ray straight ahead: the square lies on a sphere of radius 1 round (0, 0, 1).
    material.SetMatrix("_ClipToWorld", Compose({0, 0, -4}, {}, Vec3(0)));
    material.SetVector("_Position", {0, 0, 1, 0});
    material.SetFloat("_Radius", 1);
    material.SetFloat("_RingThickness", 0.2f);
    material.SetFloat("_Height", 0);
    material.SetColor("_RingColor", kGreen);
    material.SetColor("_TintColor", Color::Clear());
    EXPECT_THAT(Seen({1, 1}), Is(kGreen));
    EXPECT_THAT(Seen({1, -1}), Is(kBlue));
}

// Washes the picture with a colour, except for the area that it keeps.
struct Wash : ImageEffect {
    const Material& OnRenderImage(const Camera&) override { return material; }
    Rect KeptArea(const Camera&) const override { return kept; }

    Material material{Shader::Find("FX/Fade")};
    Rect kept;
};

TEST_F(Drawing, AnImageEffectLeavesTheAreaThatItKeepsAsTheCameraSawIt) {
    Build("use: Square");
    Wash& wash = camera->Object().AddComponent<Wash>();
    wash.material.SetColor("_Color", kGreen);
    // World -1..1 across and -0.5..1.5 up, round the square.
    wash.kept = {{0.25f, 0.375f}, {0.75f, 0.875f}};
    // Pixels from the bottom left, read as drawn: a screenshot would draw through samples, which are not copied.
    camera->targetTexture = std::make_shared<RenderTexture>(Vec2i(64));
    const auto seen = [&](Vec2i pixel) {
        camera->Render();
        return camera->targetTexture->ReadPixels().ColorAt(pixel.x, 63 - pixel.y);
    };
    EXPECT_THAT(seen({32, 32}), Is(kRed));
    EXPECT_THAT(seen({20, 50}), Is(kBlue));
    for (const Vec2i& outside : {Vec2i(8, 32), Vec2i(56, 32), Vec2i(32, 20), Vec2i(32, 60), Vec2i(2, 2)}) {
        EXPECT_THAT(seen(outside), Is(kGreen)) << outside.x << "," << outside.y;
    }
    // Where nothing is kept, all is drawn through the material.
    wash.kept = {};
    EXPECT_THAT(seen({32, 32}), Is(kGreen));
}

// What the driver needs for an effect that is off is made as the camera first draws, which changes none of its
// pictures: the effect shows only once it is on.
TEST_F(Drawing, AnEffectThatIsOffIsPreparedWithoutShowing) {
    Build("{use: Square, position: [1, 1, 0]}");
    Fence& fence = camera->Object().AddComponent<Fence>();
    fence.SetEnabled(false);
    // Tinted all over, as from outside its sphere.
    EXPECT_THAT(Seen({1, 1}), Is(kRed));
    EXPECT_THAT(Seen({-1, -1}), Is(kBlue));
    fence.SetEnabled(true);
    EXPECT_THAT(Seen({-1, -1}), testing::Not(Is(kBlue)));
}

TEST_F(Drawing, TheSkyIsGradedUpToTheZenithAndIsTheHorizonsColourBelow) {
    Build("Environment: {sky: {zenith: [0, 0, 1], horizon: [0, 1, 0], clouds: 0, stars: 0, orbColor: clear}}");
    camera->orthographic = false;
    const auto seen = [](Vec2i pixel) { return Shared<Graphics>().Screenshot().ColorAt(pixel.x, pixel.y); };
    camera->Pose().SetLocalEulerAngles({90, 0, 0});
    EXPECT_THAT(seen({32, 32}), Is(kGreen));
    EXPECT_THAT(seen({1, 62}), Is(kGreen));
    camera->Pose().SetLocalEulerAngles({-90, 0, 0});
    EXPECT_THAT(seen({32, 32}), Is(kBlue));
    camera->Pose().SetLocalEulerAngles({-12, 0, 0});
    const Color low = seen({32, 32});
    EXPECT_GT(low.g, 0.1f);
    EXPECT_GT(low.b, 0.1f);
}

TEST_F(Drawing, SolidThingsComeNearToFarThenCutOutsThenSeeThroughThingsFarToNear) {
    Material solid(Shader::Find("Unlit")), cutout = solid, glass = solid;
    cutout.state.blend = Blend::Cutout;
    glass.state.blend = Blend::Alpha;
    std::vector<DrawItem> items;
    for (auto [material, distance] :
         {std::pair{&glass, 3.f}, {&cutout, 1.f}, {&solid, 9.f}, {&glass, 8.f}, {&solid, 2.f}})
        items.push_back({.material = material, .distance = distance});
    SortForDrawing(items);
    std::vector<std::pair<const Material*, float>> order;
    for (const DrawItem& item : items) order.emplace_back(item.material, item.distance);
    using testing::Pair;
    EXPECT_THAT(order, testing::ElementsAre(Pair(&solid, 2), Pair(&solid, 9), Pair(&cutout, 1), Pair(&glass, 8),
                                            Pair(&glass, 3)));
}

TEST_F(Drawing, EveryShaderCompiles) {
    auto& renderer = Build("use: Square").RequireComponent<Renderer>();
    for (const std::string& path : Resources::AllFiles()) {
        if (!path.ends_with(Shader::kExtension)) continue;
        renderer.SetMaterial(std::make_shared<Material>(Shader::Find(path.substr(0, path.find('.')))));
        EXPECT_EQ(DrawFrame().drawCalls, 1) << path;
    }
}

TEST_F(Drawing, APictureIsPaintedOnFirstUseAndFillsItsFrame) {
    Resources::Provide("Portrait.picture.yaml",
                       "{subject: {use: Square, position: 7}, size: 40, yaw: 0, pitch: 0, "
                       "margin: 0.25, outline: 4, outlineColor: [0, 1, 0]}");
    const auto sprite = Resources::Load<Sprite>("Portrait");
    EXPECT_EQ(sprite->Size(), Vec2(40));
    EXPECT_EQ(FindShared<Device>(), nullptr);

    Shared<Graphics>().overlay.Add(camera.Get(), [&](DrawList& list) {
        list.AddRect({sprite->texture.get()}, {{0, 0}, {64, 64}});
    });
    EXPECT_THAT(Seen({0.85f, -0.85f}), Is(kRed));
    EXPECT_THAT(Seen({1.2f, 0}), Is(kGreen));
    EXPECT_THAT(Seen({1.7f, 0}), Is(kBlue));
}

TEST_F(Drawing, PointsConvertBothWays) {
    camera->Pose().SetPositionAndRotation({3, 2, 1}, Euler(0, 90, 0));
    for (bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 world{8, 3, 0};
        const Vec3 screen = camera->WorldToScreenPoint(world);
        EXPECT_GT(screen.x, 32);
        EXPECT_GT(screen.y, 32);
        EXPECT_NEAR(screen.z, 5, 1e-4f);
        EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), world), 1e-3f);
        const Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_LT(Angle(ray.direction, world - ray.origin), 0.1f);
    }
}

TEST_F(Drawing, BrokenMaterialsAreRefused) {
    for (const char* material : {"{blnd: Alpha}", "{properties: {_Colour: white}}", "{shader: Nope}", "Nope"}) {
        EXPECT_THROW(MakeTemplate(fmt::format("MeshRenderer: {{material: {}}}", material)), ContentError) << material;
    }
}

TEST(Bitmap, SurvivesPngAndRefusesOtherBytes) {
    Bitmap bitmap({3, 2}, kRed.WithAlpha(0.5f));
    bitmap.Paste(Bitmap({4, 4}, kGreen), {2, -3});
    const std::string png = bitmap.EncodePng();
    EXPECT_THAT(Bitmap::Decode(png)->Pixels(), testing::ElementsAreArray(bitmap.Pixels()));
    EXPECT_THAT(bitmap.ColorAt(2, 0), Is(kGreen));
    EXPECT_FALSE(Bitmap::Decode(png, 2));
    for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, 40)}) {
        EXPECT_FALSE(Bitmap::Decode(bytes));
    }
}

}  // namespace
}  // namespace Engine
