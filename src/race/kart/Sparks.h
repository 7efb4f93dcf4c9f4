// The sparks of a landing: every particle system below it, restarted together.
#pragma once

#include "engine/render/effects/ParticleSystem.h"
#include "framework/general/OptimizedGameObject.h"

namespace ZurazUdez {

class Sparks final : public OptimizedGameObject {
public:
    void Play();

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> particleSystems;
};

}  // namespace ZurazUdez
