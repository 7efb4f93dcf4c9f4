// A virtual camera on a level orbit around the object that it follows: a chase camera.
// Its height lags a little, so that hops and bumps move the subject in the picture and not the whole world.
#pragma once

#include "engine/camera/VirtualCamera.h"

namespace Engine {

// What "behind the target" means.
enum class BindingMode {
    // Opposite to where it faces.
    LockToTargetWithWorldUp,
    // Where it came from, as if the camera were towed on a rope: turns and slides show the target from the side.
    SimpleFollowWithWorldUp,
};

class FreeLookRig final : public VirtualCamera {
public:
    static void Describe(Schema<FreeLookRig>& schema);

    void OnEnable() override;

    BindingMode bindingMode = BindingMode::SimpleFollowWithWorldUp;
    // Degrees round the orbit: 0 is behind the target and 180 in front of it.
    float horizontalAxis = 0;
    float radius = 8, height = 4;

private:
    void Place(CameraState& view, Vec3 worldUp, float deltaTime) override;
    void Chase(const Transform& target, float deltaTime);

    // How far above the target it aims.
    float aimHeight = 0;
    // The lags, in seconds: of the height; of the heading when locked; of coming round behind a target that stands.
    float heightLag = 0.12f, lockLag = 0.08f, recenterLag = 0.6f;
    // How far a falling target may sink in the picture before the camera goes with it.
    float maxSink = 0.5f;
    // How much of the target's climb or descent the orbit tilts with, 0..1, and the lag of that.
    float slopeFollow = 0, slopeLag = 0.4f;

    Ref<const Transform> chased;
    Vec3 lastPosition;
    float heading = 0, laggedHeight = 0, slope = 0;
};

}  // namespace Engine
