// A virtual camera that stands at polar coordinates in the space of the object that it follows: the intro's fly-bys.
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "framework/general/PolarCoords.h"

namespace ZurazUdez {

class CinemachineSimpleOrbit final : public VirtualCamera {
public:
    PolarCoords polarCoords;
    // From the object that it looks at to the point that it aims at.
    Vec3 targetOffset;

private:
    void Place(CameraState& view, Vec3 worldUp, float deltaTime) override;
};

}  // namespace ZurazUdez
