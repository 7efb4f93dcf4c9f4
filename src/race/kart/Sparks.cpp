/*
 * Gathers the particle systems below its object once, on creation, with the inactive ones
 * included, and replays them on demand.
 */
#include "race/kart/Sparks.h"

namespace ZurazUdez {

const Registered<Sparks> registered;

void Sparks::OnCreate() {
    const auto found = Object().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    particleSystems.assign(found.begin(), found.end());
}

void Sparks::Play() {
    for (const Ref<ParticleSystem>& system : particleSystems) {
        system->Stop();
        system->Play();
    }
}

}  // namespace ZurazUdez
