/*
 * Places the object at a share of a path and aims it at a point a little further on. OnCreate
 * stores the length and transform that SetPosFromAlpha uses, so it must run first.
 */
#include "race/track/builders/MegaShapeWalk.h"

namespace ZurazUdez {

void MegaShapeWalk::Describe(Schema<MegaShapeWalk>& schema) {
    schema.Required("megaShape", &MegaShapeWalk::megaShape)
        .Field("alpha", &MegaShapeWalk::alpha)
        .Field("offset", &MegaShapeWalk::offset)
        .Field("tangent", &MegaShapeWalk::tangent);
}
const Registered<MegaShapeWalk> registered;

void MegaShapeWalk::OnCreate() {
    pathLength = megaShape->TotalLength();
    pathTransform = &megaShape->Pose();
    DoUpdate();
}

void MegaShapeWalk::SetPosFromAlpha(float place) {
    const SplineCurve::Knot here = megaShape->Interpolate(0, place);
    // `tangent` is in path units: 0.01 on a path of 50 looks 0.0002 further on.
    const Vec3 ahead = megaShape->Interpolate(0, place + tangent / pathLength).position;
    Pose().SetPosition(pathTransform->TransformPoint(here.position));
    Pose().SetLocalRotation(LookRotation(ahead - here.position) * Euler(0, 0, here.twist));
    // The offset grows with the share, a quarter of it at 0.25.
    Pose().SetLocalPosition(Pose().LocalPosition() + offset * place);
}

}  // namespace ZurazUdez
