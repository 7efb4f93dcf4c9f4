/*
 * Checks the easing formulas at known points, then tweens that call back with values, then a tween
 * component set up in YAML. The tweens start with the call and advance with the frames, in scaled
 * or unscaled time. End values are compared closely, because a tween must land on its target and
 * not merely near it.
 */
#include "framework/tweening/TweenComponents.h"
#include "support/EngineTest.h"

namespace Framework {
namespace {

using enum EEaseType;
using Tweening = EngineTest;

TEST(Easing, RunsFromZeroToOneThroughTheKnownValues) {
    for (const EEaseType type : EnumValues<EEaseType>()) {
        EXPECT_NEAR(Ease(type, 0), 0, 1e-3f) << EnumName(type);
        EXPECT_NEAR(Ease(type, 1), 1, 1e-3f) << EnumName(type);
    }
    // Reference weights at a quarter of the way, for example 1 - 0.75^2 = 0.4375 for EaseOutQuad.
    // EaseInOutBack is negative here because it first swings below its start.
    const std::pair<EEaseType, float> atOneQuarter[] = {
        {EaseOutQuad, 0.4375f},    {EaseInOutCubic, 0.0625f},  {EaseOutSine, 0.38268f},    {EaseOutExpo, 0.82322f},
        {EaseOutBounce, 0.47266f}, {EaseInOutBack, -0.09968f}, {EaseOutElastic, 0.91161f}, {EaseOutCirc, 0.66144f}};
    for (const auto& [type, weight] : atOneQuarter) EXPECT_NEAR(Ease(type, 0.25f), weight, 1e-4f) << EnumName(type);
}

TEST_F(Tweening, DeliversTheEndValueThenTheCallbackInItsOwnKindOfTime) {
    auto& host = Add<Component>();
    float scaled = -1, real = -1, atEnd = -1;
    Time::SetScale(0);
    Tweens::TweenFloat(host, 0, 10, {.duration = 1}, [&](float value) { scaled = value; });
    Tweens::TweenFloat(
        host, 0, 10, {.duration = 1, .unscaledTime = true}, [&](float value) { real = value; }, [&] { atEnd = real; });
    RunSeconds(0.5f);
    EXPECT_NEAR(real, 5, 1e-3f);
    RunSeconds(0.6f);
    EXPECT_EQ(atEnd, 10);
    // With the time scale at 0 this tween has delivered its starting value and got no further.
    EXPECT_EQ(scaled, 0);
}

TEST_F(Tweening, ACurveShapesItAndAScaleOfZeroStillEnds) {
    auto& host = Add<Component>();
    float value = -1;
    bool ended = false;
    Tweens::TweenFloat(host, 0, 3, {.animationCurve = Curves::bounceCurve, .scale = 2}, [&](float v) { value = v; });
    RunSeconds(1);
    EXPECT_NEAR(value, 3, 1e-3f);
    Tweens::TweenFloat(
        host, 1, 3, {.animationCurve = Curves::bounceCurve, .scale = 0}, [&](float v) { value = v; },
        [&] { ended = true; });
    // No frame has run since the call: a scale of 0 leaves no time to play, so the starting value
    // and the callback both come before the call returns.
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(ended);
}

TEST_F(Tweening, AComponentGoesBackAndForthWithoutOvershooting) {
    SceneObject& object =
        Build("TweenScale: {to: 1, duration: 1, easeType: EaseOutBack, autoPlay: true, loopType: PoingPong}");
    RunSeconds(0.7f);
    // At 0.7 s EaseOutBack is at about 1.08, so a scale of exactly 1 shows that the excess is cut
    // off.
    EXPECT_EQ(object.Pose().LocalScale(), Vec3(1));
    RunSeconds(1.2f);
    // 0.9 s into the way back the curve is past its end again, and the scale must stop at 0 and
    // not turn negative.
    EXPECT_EQ(object.Pose().LocalScale(), Vec3(0));
}

}  // namespace
}  // namespace Framework
