// The look of a flag gate: it turns green when the player drives through, and red again in time for the next lap.
// The pass itself is counted by the kart.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
class Renderer;
struct AudioClip;
}  // namespace Engine

namespace ZurazUdez {

class Flags : public Component {
public:
    static void Describe(Schema<Flags>& schema);

    // The player has been through it, and it has not turned red again.
    bool IsPassed() const { return !indicatorArrow->IsActiveSelf(); }

private:
    void OnStart() override { ResetFlag(); }
    void OnTriggerEnter(Collider& other) override;
    void ResetFlag();
    void Paint(Color color, Color emission);

    Ref<Renderer> flagsRendererL, flagsRendererR;
    Ref<SceneObject> indicatorArrow;
    std::shared_ptr<AudioClip> flagPassedSFX;
    Ref<ParticleSystem> flagPassedParticles;
};

}  // namespace ZurazUdez
