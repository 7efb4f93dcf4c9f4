/*
 * Sets a row of copies on a loft layer, all at the same share across it. Build finds each copy's
 * share along the path, takes the layer's frame there and carries it from the loft's space into
 * the world.
 */
#include "race/track/builders/MegaLoftSpawn.h"

namespace ZurazUdez {

void MegaLoftSpawn::Describe(Schema<MegaLoftSpawn>& schema) {
    schema.Inherit<MegaLoftBrenvikBase>()
        .Field("templateToSpawn", &MegaLoftSpawn::templateToSpawn)
        .Field("count", &MegaLoftSpawn::count)
        .Field("startAlpha", &MegaLoftSpawn::startAlpha)
        .Field("endAlpha", &MegaLoftSpawn::endAlpha)
        .Field("crossalpha", &MegaLoftSpawn::crossalpha)
        .Field("offset", &MegaLoftSpawn::offset)
        .Field("tangent", &MegaLoftSpawn::tangent)
        .Field("mode", &MegaLoftSpawn::mode)
        .Field("startDistance", &MegaLoftSpawn::startDistance)
        .Field("endDistance", &MegaLoftSpawn::endDistance);
}
const Registered<MegaLoftSpawn> registered;

void MegaLoftSpawn::Build() {
    const LoftLayer* layer = SurfaceLayer();
    if (!layer || !templateToSpawn) return;
    const Transform& space = surfaceLoft->Pose();
    for (int i = 0; i < count; ++i) {
        // Five copies stand at 0, 0.2, 0.4, 0.6 and 0.8 of the range, so its end stays free.
        const float along = static_cast<float>(i) / count;
        // Distances are blended first and then made a share: from 20 to 60 on a path of 100, a
        // copy halfway is at 40 / 100 = 0.4.
        const float alpha = mode == MegaSpawnMode::Alpha
                                ? Lerp(startAlpha, endAlpha, along)
                                : Lerp(startDistance, endDistance, along) / layer->Path().Length();
        const LoftFrame frame = layer->FrameAt(crossalpha, alpha, tangent);
        AddCopy(*templateToSpawn, i, space.TransformPoint(frame.position + frame.up * offset),
                space.Rotation() * frame.Rotation());
    }
}

}  // namespace ZurazUdez
