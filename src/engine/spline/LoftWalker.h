// Sets its object on a loft, looking along it. It does so at creation and whenever it is asked to.
#pragma once

#include "engine/spline/Loft.h"

namespace Engine {

class LoftWalker : public Component {
public:
    static void Describe(Schema<LoftWalker>& schema);

    // Does nothing without a loft.
    void UpdatePlacement();

    Ref<Loft> surfaceLoft;
    int surfaceLayer = 0;
    float alpha = 0, crossAlpha = 0.5f;
    float offset = 0;  // above the surface
    Vec3 rotate;       // degrees, after it is aligned
    bool useCrossScale = false;
    Curve crossScale = Curve::Linear(0, 1, 1, 1);

    void OnCreate() override { UpdatePlacement(); }
};

}  // namespace Engine
