/*
 * Describes the catalogue of drift skins, fetches it from its asset and finds the particles that
 * belong to a skin.
 */
#include "race/kart/effects/DriftParticlesData.h"

namespace ZurazUdez {
namespace {

const Registered<DriftParticlesData> registered;

}  // namespace

void DriftParticlesData::Drifts::Describe(Schema<Drifts>& schema) {
    schema.Required("skin", &Drifts::skin).Required("particles", &Drifts::particles);
    schema.Required("storeThumbnail", &Drifts::storeThumbnail).Required("price", &Drifts::price);
}

void DriftParticlesData::Describe(Schema<DriftParticlesData>& schema) {
    schema.Required("allDrifts", &DriftParticlesData::allDrifts);
}

DriftParticlesData* DriftParticlesData::Instance() {
    return Resources::Only<DriftParticlesData>("Drift Particles", "No Drift Particles Data found!.");
}

SceneObject& DriftParticlesData::GetPrefab(DriftSkin skin) const {
    // Searched by skin and not indexed by its value, because the list has an order of its own. If
    // a skin is listed twice, the first entry counts.
    const auto found = std::ranges::find(allDrifts, skin, &Drifts::skin);
    // The message carries the number of the skin, which is its place in the enum, not in the
    // catalogue.
    if (found == allDrifts.end()) throw std::out_of_range(fmt::format("no drift skin {}", static_cast<int>(skin)));
    return *found->particles;
}

}  // namespace ZurazUdez
