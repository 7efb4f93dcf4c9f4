// A rule for placing the camera. It draws nothing itself: the CameraBrain follows the active one of the highest
// priority, and among equals the one that was activated last.
#pragma once

#include "engine/camera/CameraState.h"
#include "engine/scene/Component.h"

namespace Engine {

class VirtualCamera : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    static void Describe(Schema<VirtualCamera>& schema);

    // Nothing when none is active.
    static VirtualCamera* Live();

    Transform* Follow() const { return follow; }
    Transform* LookAt() const { return lookAt; }
    void SetFollow(Transform* target) { follow = target; }
    void SetLookAt(Transform* target) { lookAt = target; }

    const CameraState& State() const { return state; }
    // Once a frame while it is shown. It also moves its own object there.
    void UpdateState(Vec3 worldUp, float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

    int priority = 0;
    LensSettings lens;
    TransitionSettings transitions;

protected:
    // Its object's pose and its lens.
    CameraState CalculateNewState() const;
    virtual void Place(CameraState& view, Vec3 worldUp, float deltaTime) = 0;

private:
    Ref<Transform> follow, lookAt;
    CameraState state;
};

}  // namespace Engine
