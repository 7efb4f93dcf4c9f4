/*
 * Keeps a shared list of the enabled virtual cameras, from which Live picks one, and runs the
 * update of a single camera. UpdateState builds a state from the object's pose, lets the derived
 * class change it in Place, and writes the pose back.
 */
#include "engine/camera/VirtualCamera.h"

namespace Engine {
namespace {

struct ActiveVirtualCameras {
    // The last activated first.
    std::deque<VirtualCamera*> cameras;
};

}  // namespace

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("priority", &VirtualCamera::priority)
        .Field("lens", &VirtualCamera::lens)
        .Field("transitions", &VirtualCamera::transitions);
}

VirtualCamera* VirtualCamera::Live() {
    const auto& cameras = Shared<ActiveVirtualCameras>().cameras;
    // max_element returns the first of equals, so the order of the list decides ties.
    return cameras.empty() ? nullptr : *std::ranges::max_element(cameras, {}, &VirtualCamera::priority);
}

void VirtualCamera::OnEnable() {
    // The list holds plain pointers, which OnDisable takes out again. A derived class that
    // overrides either method has to call this one too, as FreeLookRig does.
    Shared<ActiveVirtualCameras>().cameras.push_front(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Shared<ActiveVirtualCameras>().cameras, this);
}

CameraState VirtualCamera::CalculateNewState() const {
    return {Pose().Position(), Pose().Rotation(), std::nullopt, lens, transitions.blendHint};
}

void VirtualCamera::UpdateState(Vec3 worldUp, float deltaTime) {
    // The pose read here is the one written back last time, unless something else moved the
    // object, so what Place leaves alone carries over from frame to frame.
    state = CalculateNewState();
    Place(state, worldUp, deltaTime);
    Pose().SetPositionAndRotation(state.position, state.rotation);
}

}  // namespace Engine
