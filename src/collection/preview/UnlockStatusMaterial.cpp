/*
 * Swaps the material of the first skinned mesh under the object and remembers the original at the
 * first swap, so unlocking a model that was never locked does nothing.
 */
#include "collection/preview/UnlockStatusMaterial.h"

#include "engine/render/Renderer.h"

namespace ZurazUdez {

const Registered<UnlockStatusMaterial> registered;

void UnlockStatusMaterial::SetMaterial(std::shared_ptr<Material> material) {
    if (!rndrer) {
        rndrer = Object().GetComponentInChildren<SkinnedMeshRenderer>();
        // Read before the swap below, and only once, or a second lock would store the locked look
        // as the original.
        unlitMaterial = rndrer->SharedMaterial();
    }
    rndrer->SetMaterial(std::move(material));
}

void UnlockStatusMaterial::SetUnlockedStatus() {
    if (rndrer) rndrer->SetMaterial(unlitMaterial);
}

}  // namespace ZurazUdez
