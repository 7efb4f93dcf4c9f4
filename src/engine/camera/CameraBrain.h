// Puts the camera on its object where the live virtual camera wants it, and blends when another takes over.
#pragma once

#include "engine/camera/VirtualCamera.h"

namespace Engine {

class Camera;

class CameraBrain final : public Component {
public:
    // Before the game's late updates, which may shake the camera or turn things to face it.
    static constexpr int kOrder = kEngineOrder;
    static constexpr float kCut = 0;

    static void Describe(Schema<CameraBrain>& schema);

    void OnCreate() override;
    void OnLateUpdate() override;

    // The length of a blend in scaled seconds, eased at both ends.
    float defaultBlend = 2;

private:
    Ref<Camera> camera;
    Ref<VirtualCamera> live;
    std::optional<CameraState> shown, blendFrom;
    float blendTime = 0;
};

}  // namespace Engine
