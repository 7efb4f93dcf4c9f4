// What a kart throws up behind it: its drift skin's smoke on every boost, the track's slow ground, and water.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/scene/Component.h"
#include "race/kart/effects/DriftSkin.h"
#include "race/track/TrackIds.h"

namespace Engine {
class ParticleSystem;
}

namespace ZurazUdez {

class KartParticles final : public Component {
public:
    static void Describe(Schema<KartParticles>& schema);

    void LoadSmokeParticles(DriftSkin skin);
    void LoadSmokeParticles() { LoadSmokeParticles(defaultParticleSkin); }
    void LoadSlowdowner(ETracks track);

    // In place of a release that is still running.
    void ReleaseDriftSmoke(float duration);
    void ReleaseSlowdowners(bool on);
    void ReleaseSplashWater(bool on);

private:
    using Systems = std::vector<Ref<ParticleSystem>>;

    void OnStart() override;
    // A copy at each anchor, switched off.
    Systems AttachToAnchors(const SceneObject& effect) const;
    Routine EmitDriftSmoke(float duration);

    Ref<Transform> leftDriftAnchor, rightDriftAnchor;
    Systems splashWaterParticles;
    DriftSkin defaultParticleSkin = DriftSkin::Smoke_Default;

    Systems driftSmokeParticles, slowdownerParticles;
    RoutineHandle releaseDriftSmoke;
};

}  // namespace ZurazUdez
