/*
 * Switches scenes by way of the loader scene and watches its progress bar until the target's
 * object appears, or until it is clear that the target cannot be loaded.
 */
#include "framework/loading/Loader.h"

#include "support/UiTest.h"

namespace Framework {
namespace {

using SceneLoader = UiTest;

TEST_F(SceneLoader, TheBarFillsSmoothlyBeforeTheNewSceneTakesOver) {
    Resources::Provide("Next.scene.yaml", "children: [{name: Arrived}]");
    Loader::LoadScene("Next", Add<Component>());
    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("Loader"); }));

    const float began = Time::Now();
    float shown = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Checked before the bar is read, so the slider is not looked up once the new scene has
        // arrived.
        if (FindObject("Arrived")) return true;
        const float before = std::exchange(shown, Get<Slider>("Bar").Value());
        // Allows a change from 0 to 0.08 per check, so the bar may neither fall back nor jump.
        EXPECT_NEAR(shown - before, 0.04f, 0.04f);
        return false;
    }));
    EXPECT_GT(shown, 0.99f);
    EXPECT_NEAR(Time::Now() - began, 1.6f, 0.15f);
}

TEST_F(SceneLoader, AnUnknownSceneLeavesTheLoaderOnScreen) {
    Loader::LoadScene("Nowhere", Add<Component>());
    RunSeconds(4);
    EXPECT_EQ(Scenes::ActiveName(), "Loader");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Framework
