// Sets its object on a path shape, looking along it and rolled by its twist.
#pragma once

#include "engine/spline/PathShape.h"
#include "framework/general/OptimizedGameObject.h"

namespace ZurazUdez {

class MegaShapeWalk : public OptimizedGameObject {
public:
    static void Describe(Schema<MegaShapeWalk>& schema);

    void SetPosFromAlpha(float place);
    void DoUpdate() { SetPosFromAlpha(alpha); }

    void OnCreate() override;

    Ref<PathShape> megaShape;
    float alpha = 0;
    // Reached at the end of the path.
    Vec3 offset;
    float tangent = 0.01f;

private:
    Ref<Transform> pathTransform;
    float pathLength = 0;
};

}  // namespace ZurazUdez
