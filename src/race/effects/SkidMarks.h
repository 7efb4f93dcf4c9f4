// Lays a ribbon on the road under one wheel, dark while its kart drifts. At creation its object leaves the kart for the
// origin, since the ribbon lies in the world; it goes when the wheel does.
#pragma once

#include "framework/general/OptimizedGameObject.h"
#include "framework/general/SDInterpolator.h"
#include "race/effects/SkidRibbon.h"

namespace ZurazUdez {

class BaseKart;

class SkidMarks : public OptimizedGameObject {
public:
    static void Describe(Schema<SkidMarks>& schema);

    void AddPoint(Vec3 position);

    void OnCreate() override;
    void OnLateUpdate() override;

    // Unless told otherwise, the kart above it, and the object that it was put under.
    Ref<BaseKart> kart;
    Ref<Transform> sourceTransform;
    float width = 1;

private:
    static constexpr float kFadeSeconds = 0.125f;

    SkidRibbon ribbon;
    int lastSKid = SkidRibbon::kNone;
    FloatSDInterpolator intensity{kFadeSeconds};
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
};

}  // namespace ZurazUdez
