/*
 * Tweens a light's colour and intensity together and reads the product from the scene's lighting,
 * halfway and after the end.
 */
#include "engine/Vocabulary.h"
#include "engine/render/Environment.h"
#include "support/EngineTest.h"

namespace Framework {
namespace {

using TweenLight = EngineTest;

TEST_F(TweenLight, RaisesTheScenesSun) {
    const auto& environment = Add<Environment>();
    Build(
        "{Light: {}, TweenLight: {autoPlay: true, duration: 1, endIntensity: 0.5, startColor: black, "
        "endColor: [1, 0, 0]}}");
    RunSeconds(0.5f);
    // Halfway the intensity is 0.25 and the red 0.5, which multiply to 0.125.
    EXPECT_NEAR(environment.GetLighting().sun.r, 0.125f, 0.02f);
    RunSeconds(1);
    EXPECT_EQ(environment.GetLighting().sun, (Color{0.5f, 0, 0}));
}

}  // namespace
}  // namespace Framework
