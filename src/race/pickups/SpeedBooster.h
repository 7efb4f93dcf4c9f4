// The look of a speed pad: it lights up under a kart and fades back. The boost itself is the kart's business.
#pragma once

#include "engine/math/Color.h"
#include "framework/general/OptimizedGameObject.h"

namespace ZurazUdez {

class SpeedBooster : public OptimizedGameObject {
public:
    static void Describe(Schema<SpeedBooster>& schema);

    void Activate();

private:
    void OnStart() override;
    // 0 is lit and 1 at rest.
    void UpdateColors(float alpha);

    Color activatedColor, deactivatedColor, beamActivatedColor, beamDeactivatedColor;
    float dimOffDuration = 1;
    RoutineHandle colorTween;
};

}  // namespace ZurazUdez
