/*
 * Mixes two camera states: plain interpolation first, then, if both have a point to look at, a
 * rotation that is aimed anew from the mixed position.
 */
#include "engine/camera/CameraState.h"

namespace Engine {

CameraState Lerp(const CameraState& from, const CameraState& to, float t) {
    CameraState mix{Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t)};
    mix.lens.fieldOfView = Lerp(from.lens.fieldOfView, to.lens.fieldOfView, t);
    if (!from.lookAt || !to.lookAt) return mix;

    const Vec3 lookAt = Lerp(*from.lookAt, *to.lookAt, t);
    if (from.blendHint == BlendHint::AroundTarget || to.blendHint == BlendHint::AroundTarget) {
        // Distance and direction are mixed apart, so the camera swings round the target. From (0,
        // 0, -8) to (8, 0, 0) about the origin, the halfway point stays 8 away, where a straight
        // line would come as near as 5.7.
        const float distance = Lerp(Distance(from.position, *from.lookAt), Distance(to.position, *to.lookAt), t);
        const Quat view = Slerp(LookRotation(*from.lookAt - from.position), LookRotation(*to.lookAt - to.position), t);
        mix.position = lookAt - view * kForward * distance;
    }
    mix.AimAt(lookAt, kUp);
    return mix;
}

}  // namespace Engine
