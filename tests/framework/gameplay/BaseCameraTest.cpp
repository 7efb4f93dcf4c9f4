/*
 * Drives a camera's fade, view offset and shake, reading the results from screenshots, projected
 * points and the pose. The fixture builds the camera before each test body, and frames must run
 * for the timed and per-frame effects to show.
 */
#include "framework/gameplay/BaseCamera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace Framework {
namespace {

class BaseCameraTest : public EngineTest {
protected:
    // A red fade over a black background lets the red channel alone measure how much the fade
    // covers.
    BaseCamera& camera = Build(
                             "{Camera: {backgroundColor: black}, "
                             "BaseCamera: {fadeMaterial: Materials/Fade, fadeColor: [1, 0, 0]}}")
                             .RequireComponent<BaseCamera>();
};

TEST_F(BaseCameraTest, IsBornCoveredAndClears) {
    Shared<Screen>().size = {8, 8};
    const auto red = [] { return Shared<Graphics>().Screenshot().ColorAt(0, 0).r; };
    EXPECT_EQ(red(), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(red(), 0);
    camera.SetFade(0.25f);
    // The fade amount is eased before it is drawn: 3 * 0.25^2 - 2 * 0.25^3 = 0.156.
    EXPECT_NEAR(red(), SmoothStep(0.25f), 0.01f);
}

TEST_F(BaseCameraTest, AnOffsetShiftsTheOrdinaryView) {
    const Vec3 point{1, 2, 10};
    const Vec3 ordinary = camera.CachedCamera()->WorldToViewportPoint(point);
    camera.viewOffset = {0.25f, 0};
    RunFrames(1);
    EXPECT_LT(Distance(camera.CachedCamera()->WorldToViewportPoint(point), ordinary - Vec3(0.25f, 0, 0)), 1e-4f);
    EXPECT_TRUE(camera.IsOffScreen({-6, 0, 10}));
    // The point lies just past the left edge, so a margin of 0.1 is enough to count it as on
    // screen.
    EXPECT_FALSE(camera.IsOffScreen({-6, 0, 10}, 0.1f));
}

TEST_F(BaseCameraTest, AShakeHoldsThenSettlesWhileTimeStandsStill) {
    Time::SetScale(0);
    camera.Shake(1, 0.5f);
    RunSeconds(0.9f);
    EXPECT_EQ(camera.shakeIntensity, 0.5f);
    // Clearing the rotation first means that the angle measured after one frame comes from the
    // shake alone.
    camera.Pose().SetRotation({});
    RunFrames(1);
    EXPECT_NEAR(Angle(camera.Pose().Rotation(), Quat()), 0.5f, 0.05f);
    RunSeconds(0.35f);
    // Full strength lasts 1 s, then fades over half a second: at about 1.25 s half of 0.5 is left,
    // and past 1.5 s exactly 0.
    EXPECT_NEAR(camera.shakeIntensity, 0.25f, 0.03f);
    RunSeconds(0.3f);
    EXPECT_EQ(camera.shakeIntensity, 0);
}

}  // namespace
}  // namespace Framework
