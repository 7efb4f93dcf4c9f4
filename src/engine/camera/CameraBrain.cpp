/*
 * In each late update, takes the camera that VirtualCamera::Live picks, updates that one alone,
 * and puts its state, or a blend towards it, on this object and its Camera.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/render/Camera.h"

namespace Engine {

const Registered<CameraBrain> registered;

void CameraBrain::Describe(Schema<CameraBrain>& schema) {
    schema.Field("defaultBlend", &CameraBrain::defaultBlend);
}

void CameraBrain::OnCreate() {
    camera = &RequireComponent<Camera>();
}

void CameraBrain::OnLateUpdate() {
    VirtualCamera* const next = VirtualCamera::Live();
    if (!next) return;
    if (next != live) {
        live = next;
        // Starting from the picture last shown lets an interrupted blend go on without a jump. It
        // is empty for the first camera, which therefore cuts.
        blendFrom = shown;
        blendTime = 0;
    }
    next->UpdateState(kUp, Time::Delta());
    blendTime += Time::Delta();
    // With a defaultBlend of 0 this also keeps the division below from being reached.
    if (blendTime >= defaultBlend) blendFrom.reset();
    shown = blendFrom ? Lerp(*blendFrom, next->State(), SmoothStep(blendTime / defaultBlend)) : next->State();

    Pose().SetPositionAndRotation(shown->position, shown->rotation);
    camera->fieldOfView = shown->lens.fieldOfView;
}

}  // namespace Engine
