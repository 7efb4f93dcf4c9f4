/*
 * Keeps a kart's effects alive all the time and shows them by switching emission on and off.
 * Prefabs are copied under both drift anchors, and the systems found in the copies go into lists
 * that the Release methods walk. OnStart fills the slow-ground list; the smoke list stays empty
 * until LoadSmokeParticles is called, and releasing an empty list shows nothing.
 */
#include "race/kart/KartParticles.h"

#include "engine/render/effects/ParticleSystem.h"
#include "race/flow/TrackData.h"
#include "race/kart/effects/DriftParticlesData.h"
#include "race/track/TracksInfo.h"

namespace ZurazUdez {
namespace {

void SetEmitting(std::span<const Ref<ParticleSystem>> systems, bool on) {
    for (const Ref<ParticleSystem>& system : systems) system->emitting = on;
}

}  // namespace

const Registered<KartParticles> registered;

void KartParticles::Describe(Schema<KartParticles>& schema) {
    schema.Required("leftDriftAnchor", &KartParticles::leftDriftAnchor)
        .Required("rightDriftAnchor", &KartParticles::rightDriftAnchor)
        .Field("splashWaterParticles", &KartParticles::splashWaterParticles)
        .Field("defaultParticleSkin", &KartParticles::defaultParticleSkin);
}

void KartParticles::OnStart() {
    const TrackData* ticket = TrackData::Find();
    LoadSlowdowner(ticket ? ticket->track : ETracks{});
    // The splash systems are wired up through the schema and never pass through AttachToAnchors,
    // so they are silenced here.
    ReleaseSplashWater(false);
}

KartParticles::Systems KartParticles::AttachToAnchors(const SceneObject& effect) const {
    Systems systems;
    for (const Ref<Transform>& anchor : {leftDriftAnchor, rightDriftAnchor}) {
        SceneObject& copy = Instantiate(effect, &anchor->Object());
        copy.Pose().SetLocalPosition({});
        // One effect may hold several systems: a prefab with three gives six entries, three for
        // each anchor.
        std::ranges::copy(copy.GetComponentsInChildren<ParticleSystem>(), std::back_inserter(systems));
    }
    SetEmitting(systems, false);
    return systems;
}

void KartParticles::LoadSmokeParticles(DriftSkin skin) {
    driftSmokeParticles = AttachToAnchors(DriftParticlesData::Instance()->GetPrefab(skin));
}

void KartParticles::LoadSlowdowner(ETracks track) {
    slowdownerParticles = AttachToAnchors(*TracksInfo::GetTrackSlowdownerParticles(track));
}

void KartParticles::ReleaseDriftSmoke(float duration) {
    // Without this, the older routine's delayed switch-off would cut the new release short: with
    // 0.25 s releases at 0 s and 0.2 s, smoke would stop at 0.25 s, not 0.45 s.
    releaseDriftSmoke.Stop();
    releaseDriftSmoke = StartRoutine(EmitDriftSmoke(duration));
}

Routine KartParticles::EmitDriftSmoke(float duration) {
    SetEmitting(driftSmokeParticles, true);
    co_await Seconds(duration);
    SetEmitting(driftSmokeParticles, false);
}

void KartParticles::ReleaseSlowdowners(bool on) {
    SetEmitting(slowdownerParticles, on);
}

void KartParticles::ReleaseSplashWater(bool on) {
    SetEmitting(splashWaterParticles, on);
}

}  // namespace ZurazUdez
