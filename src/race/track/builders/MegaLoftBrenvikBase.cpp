/*
 * Turns a change of the chosen loft into an immediate rebuild, and looks up the chosen layer with
 * its index checked.
 */
#include "race/track/builders/MegaLoftBrenvikBase.h"

namespace ZurazUdez {

void MegaLoftBrenvikBase::Describe(Schema<MegaLoftBrenvikBase>& schema) {
    schema.Inherit<ExecuteInEditModeBuilder>()
        .Field("surfaceLoft", &MegaLoftBrenvikBase::surfaceLoft)
        .Field("surfaceLayer", &MegaLoftBrenvikBase::surfaceLayer);
}

void MegaLoftBrenvikBase::Notify(Loft& loft, int /*reason*/) {
    if (&loft != surfaceLoft) return;
    rebuild = true;
    // Builds now and lowers the flag again, so the next frame does not repeat it.
    OnUpdate();
}

const LoftLayer* MegaLoftBrenvikBase::SurfaceLayer() const {
    if (!surfaceLoft || surfaceLayer < 0 || surfaceLayer >= std::ssize(surfaceLoft->layers)) return nullptr;
    return &surfaceLoft->layers[surfaceLayer];
}

}  // namespace ZurazUdez
