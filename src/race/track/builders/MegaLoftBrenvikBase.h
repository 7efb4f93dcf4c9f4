// A builder that works on one layer of a loft, and builds again when that loft changes.
#pragma once

#include "engine/spline/Loft.h"
#include "race/track/builders/ExecuteInEditModeBuilder.h"

namespace ZurazUdez {

// Whether places on the path are given as shares of it, or in units along it.
enum class MegaSpawnMode { Alpha, Distance };

class MegaLoftBrenvikBase : public ExecuteInEditModeBuilder, public LoftListener {
public:
    static void Describe(Schema<MegaLoftBrenvikBase>& schema);

    void Notify(Loft& loft, int reason) override;

    Ref<Loft> surfaceLoft;
    int surfaceLayer = -1;

protected:
    // Nothing without a loft that has that layer.
    const LoftLayer* SurfaceLayer() const;
};

}  // namespace ZurazUdez
