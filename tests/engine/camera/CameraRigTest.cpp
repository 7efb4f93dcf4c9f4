/*
 * Moves a target frame by frame and checks where the brain's camera ends up, measured in the
 * target's own space: negative z is behind it, positive x to its right. The scene holds an active
 * chase rig and an inactive front one, and switching the front one on or off makes the brain
 * change cameras.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/camera/FreeLookRig.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class CameraRig : public EngineTest {
protected:
    void Drive(Vec3 localStep, float turnPerFrame, int frames) {
        for (int i = 0; i < frames; ++i) {
            target.Rotate({0, turnPerFrame, 0});
            target.Translate(target.TransformDirection(localStep));
            RunFrames(1);
        }
    }
    Vec3 CameraSeenFromTarget() const { return target.InverseTransformPoint(brain.Pose().Position()); }

    // Declared before the references below, which look into it as they are initialised in order of
    // declaration.
    SceneObject& scene = Build(R"(
children:
  - {name: Target}
  - {name: Camera, Camera: {}, CameraBrain: {defaultBlend: 1}}
  - {name: Chase, FreeLookRig: {follow: ../Target, lookAt: ../Target, radius: 8, height: 4}}
  - name: Front
    active: false
    FreeLookRig:
      {follow: ../Target, lookAt: ../Target, horizontalAxis: 170, lens: {fieldOfView: 90},
       transitions: {blendHint: AroundTarget}}
)");
    Transform& target = scene.FindChild("Target")->Pose();
    CameraBrain& brain = *scene.GetComponentInChildren<CameraBrain>();
    FreeLookRig& chase = scene.FindChild("Chase")->RequireComponent<FreeLookRig>();
};

TEST_F(CameraRig, AFollowingRigTrailsInATurnAndALockedOneStaysBehind) {
    // 120 frames of 1.5 degrees make a half turn to the right.
    Drive(kForward * 0.75f, 1.5f, 120);
    EXPECT_GT(CameraSeenFromTarget().x, 1) << "on the inside of a right turn";
    EXPECT_NEAR(Length(Flattened(CameraSeenFromTarget())), 8, 0.01f);

    chase.bindingMode = BindingMode::LockToTargetWithWorldUp;
    Drive({}, 0, 60);
    EXPECT_LT(Distance(CameraSeenFromTarget(), Vec3(0, 4, -8)), 0.01f);
    EXPECT_LT(Angle(brain.Pose().Forward(), target.Position() - brain.Pose().Position()), 0.1f);
}

TEST_F(CameraRig, ItStaysBehindATargetThatIsKnockedBackOrTeleported) {
    Drive(kForward * 0.75f, 1, 30);
    // Backing up 30 units without turning would carry the target past a camera 8 units behind it,
    // if the rig merely trailed.
    Drive(kForward * -0.75f, 0, 40);
    EXPECT_LT(CameraSeenFromTarget().z, -7.5f);

    target.SetPositionAndRotation({300, 50, 0}, Euler(0, 200, 0));
    RunFrames(1);
    EXPECT_LT(Distance(CameraSeenFromTarget(), Vec3(0, 4, -8)), 0.01f);
}

TEST_F(CameraRig, TheBrainBlendsRoundTheTargetToTheNewestCameraOrCuts) {
    RunFrames(1);
    scene.FindChild("Front")->SetActive(true);
    // Halfway through the one-second blend. A straight line between cameras on opposite sides
    // would pass close to the target; going round keeps the distance of both rigs.
    RunSeconds(0.5f);
    EXPECT_NEAR(brain.RequireComponent<Camera>().fieldOfView, 75, 0.1f);
    EXPECT_NEAR(Length(CameraSeenFromTarget()), std::hypot(8.f, 4.f), 0.01f);
    // 1.1 seconds in all, so the blend is over and the camera is nearly in front.
    RunSeconds(0.6f);
    EXPECT_GT(CameraSeenFromTarget().z, 7);

    brain.defaultBlend = CameraBrain::kCut;
    scene.FindChild("Front")->SetActive(false);
    RunFrames(1);
    EXPECT_LT(Distance(CameraSeenFromTarget(), Vec3(0, 4, -8)), 0.01f);
}

}  // namespace
}  // namespace Engine
