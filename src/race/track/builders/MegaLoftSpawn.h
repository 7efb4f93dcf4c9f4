// Lays one line of copies of a template along a loft. Unlike an instancer's, they stay as they are when the track
// is reversed.
#pragma once

#include "race/track/builders/MegaLoftBrenvikBase.h"

namespace ZurazUdez {

class MegaLoftSpawn : public MegaLoftBrenvikBase {
public:
    static void Describe(Schema<MegaLoftSpawn>& schema);

    void Build() override;

    Ref<SceneObject> templateToSpawn;
    int count = 1;
    float startAlpha = 0, endAlpha = 1;
    float crossalpha = 0;
    float offset = 0;
    float tangent = 0.01f;
    MegaSpawnMode mode = MegaSpawnMode::Alpha;
    float startDistance = 0, endDistance = 1;
};

}  // namespace ZurazUdez
