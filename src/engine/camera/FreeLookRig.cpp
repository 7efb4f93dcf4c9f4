/*
 * Chase keeps a smoothed heading, height and slope of the followed target from frame to frame, and
 * Place turns them into an orbit position and an aim. Chase has to run first in a frame, since
 * Place reads what it has just updated. The smoothing goes through CatchUp, so a lag of 0 means
 * following at once.
 */
#include "engine/camera/FreeLookRig.h"

namespace Engine {
namespace {

// A target that moves this far in one frame was put there, and is not chased across the gap.
constexpr float kTeleportDistance = 9;

// The share of the remaining way that a lagging value covers in this frame.
float CatchUp(float lag, float deltaTime) {
    // The exponential makes the result independent of the frame rate: two short steps cover as
    // much as one of their summed length. With a lag of 0.12 and a frame of 0.02 s the share is
    // about 0.15.
    return lag > 0 ? 1 - std::exp(-deltaTime / lag) : 1;
}

// 0 degrees along +z and 90 along +x.
float YawOf(Vec3 direction) {
    return ToDegrees(std::atan2(direction.x, direction.z));
}

}  // namespace

const Registered<FreeLookRig> registered;

void FreeLookRig::Describe(Schema<FreeLookRig>& schema) {
    schema.Inherit<VirtualCamera>()
        .Field("bindingMode", &FreeLookRig::bindingMode)
        .Field("horizontalAxis", &FreeLookRig::horizontalAxis)
        .Field("radius", &FreeLookRig::radius)
        .Field("height", &FreeLookRig::height)
        .Field("aimHeight", &FreeLookRig::aimHeight)
        .Field("heightLag", &FreeLookRig::heightLag)
        .Field("maxSink", &FreeLookRig::maxSink)
        .Field("lockLag", &FreeLookRig::lockLag)
        .Field("recenterLag", &FreeLookRig::recenterLag)
        .Field("slopeFollow", &FreeLookRig::slopeFollow)
        .Field("slopeLag", &FreeLookRig::slopeLag);
}

void FreeLookRig::OnEnable() {
    VirtualCamera::OnEnable();
    // Makes the next Chase start afresh, so that no heading or height from before the rig was
    // switched off is caught up with.
    chased = nullptr;
}

void FreeLookRig::Place(CameraState& view, Vec3 worldUp, float deltaTime) {
    Vec3 lag;
    if (const Transform* target = Follow()) {
        Chase(*target, deltaTime);
        // Added to the aim as well as to the position, so a hop shifts the subject in the picture
        // and does not tilt the camera. Without a followed target it stays zero.
        lag.y = laggedHeight - target->Position().y;
        const Quat orbit = Euler(-slope * slopeFollow, heading, 0) * Euler(0, horizontalAxis, 0);
        view.position = target->Position() + lag + orbit * Vec3(0, height, -radius);
    }
    if (const Transform* target = LookAt()) view.AimAt(target->Position() + lag + worldUp * aimHeight, worldUp);
}

void FreeLookRig::Chase(const Transform& target, float deltaTime) {
    // From here on lastPosition is the target's current position.
    const Vec3 moved = target.Position() - std::exchange(lastPosition, target.Position());
    const float facing = YawOf(target.Forward());
    if (std::exchange(chased, &target) != &target || Length(moved) > kTeleportDistance) {
        heading = facing;
        laggedHeight = lastPosition.y;
        slope = 0;
        return;
    }

    // Uses the heading of the previous frame, so it has to be taken before heading changes below.
    const Vec3 ahead = Euler(0, heading, 0) * kForward;
    const float advance = std::max(0.f, Dot(moved, ahead));
    if (bindingMode == BindingMode::LockToTargetWithWorldUp) {
        heading = LerpAngle(heading, facing, CatchUp(lockLag, deltaTime));
    } else {
        // A rope cannot push: a target that backs up would otherwise fling the camera round to its front.
        if (advance > 0) heading = YawOf(ahead * radius + Flattened(moved));
        heading = LerpAngle(heading, facing, CatchUp(recenterLag, deltaTime));
    }
    // The cap works one way: above a falling target the lagged height is at most maxSink higher,
    // while a rising target may leave it behind by more.
    laggedHeight =
        std::min(Lerp(laggedHeight, lastPosition.y, CatchUp(heightLag, deltaTime)), lastPosition.y + maxSink);
    // Rounding can push the component slightly past 1, where asin would give NaN.
    const float pitch = ToDegrees(std::asin(std::clamp(target.Forward().y, -1.f, 1.f)));
    slope = Lerp(slope, pitch, CatchUp(slopeLag, deltaTime));
}

}  // namespace Engine
