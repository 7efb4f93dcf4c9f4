/*
 * The position turns with the followed object, while targetOffset is added along the world's axes;
 * without a target, that part of the view stays unchanged.
 */
#include "race/camera/CinemachineSimpleOrbit.h"

namespace ZurazUdez {

const Registered<CinemachineSimpleOrbit> registered;

void CinemachineSimpleOrbit::Place(CameraState& view, Vec3 worldUp, float) {
    if (const Transform* target = Follow()) view.position = target->TransformPoint(polarCoords.ToCartesian());
    if (const Transform* target = LookAt()) view.AimAt(target->Position() + targetOffset, worldUp);
}

}  // namespace ZurazUdez
