// Lays copies of a template along and across a loft: waypoint gates, flag gates, arrows. When the track is reversed
// it lays them again, turned about.
#pragma once

#include "race/track/builders/MegaLoftBrenvikBase.h"

namespace ZurazUdez {

class MegaLoftInstancer : public MegaLoftBrenvikBase {
public:
    static void Describe(Schema<MegaLoftInstancer>& schema);

    void Build() override;
    virtual void SetReversed(bool state);
    bool IsReversed() const { return isReversed; }

    void OnCreate() override;

    Ref<SceneObject> templateToSpawn;
    int count = 1, crossCount = 1;
    // No copy stands at the end of the range.
    float startAlpha = 0, endAlpha = 1;
    float startCrossAlpha = 0.5f, endCrossAlpha = 0.5f;
    float offset = 0;  // along each copy's up axis, on top of the one unit at which all copies float
    float tangent = 0.01f;
    Vec3 rotate, randomRotation;
    MegaSpawnMode mode = MegaSpawnMode::Alpha;
    float startDistance = 0, length = 1;
    // From following the surface (0) to `uprot` (1).
    float upright = 0;
    Vec3 uprot;
    // The layer onto which each copy is dropped, if any.
    std::string groundTag;
    float raycastLength = 20;
    bool useCrossScaleCurve = false;
    Curve crossScaleCurve;
    // When reversed, the ranges count backwards from the start of the path.
    bool mirrorPositions = false;

private:
    void Place(const LoftLayer& layer, float cross, float alpha, int number);

    float originalStartAlpha = 0, originalEndAlpha = 1, originalStartDistance = 0, originalLength = 1;
    bool isReversed = false;
};

}  // namespace ZurazUdez
