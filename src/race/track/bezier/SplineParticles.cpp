/*
 * Moves an emitter along a spline to the share of the path that its particle system's cycle has
 * reached. OnStart gets the iterator and the references that OnUpdate works with. OnUpdate calls
 * it again while there is a path but no iterator, so a path may be set late.
 */
#include "race/track/bezier/SplineParticles.h"

#include "engine/render/effects/ParticleSystem.h"

namespace ZurazUdez {

const Registered<Spline::BezierSplineComponent, SplineParticles, SplineParticlesEmitterFollowPath> registered;

void Spline::BezierSplineComponent::Describe(Schema<BezierSplineComponent>& schema) {
    schema.Required("m_spline", &BezierSplineComponent::m_spline);
}

void SplineParticlesEmitterFollowPath::Describe(Schema<SplineParticlesEmitterFollowPath>& schema) {
    using Self = SplineParticlesEmitterFollowPath;
    schema.Field("particlePath", &Self::particlePath)
        .Field("orientToPath", &Self::orientToPath)
        .Field("customTime", &Self::customTime)
        .Field("offset", &Self::offset);
}

void SplineParticlesEmitterFollowPath::OnStart() {
    if (!particlePath) return Log::Warning("You have to set a path to follow");
    splineIterator = particlePath->Spline().GetIterator();
    splineTansform = &particlePath->Pose();
    myParticleSystem = &RequireComponent<ParticleSystem>();
}

void SplineParticlesEmitterFollowPath::OnUpdate() {
    // The iterator points into the path, which may have been destroyed.
    if (!particlePath) return splineIterator.reset();
    // This update only sets up; the emitter is first moved in the next one.
    if (!splineIterator) return OnStart();

    // A cycle time of 1.5 with a customTime of 3 puts the emitter at 0.5, halfway along.
    splineIterator->SetOffsetPercent(myParticleSystem->CycleTime() /
                                     (customTime > 0 ? customTime : myParticleSystem->duration));
    Pose().SetPosition(splineTansform->TransformPoint(splineIterator->GetPosition()) +
                       Pose().TransformDirection(offset));
    if (orientToPath) Pose().SetRotation(LookRotation(splineIterator->GetTangent()));
}

}  // namespace ZurazUdez
