// Curves on scene objects, and the emitter that follows one in step with its particle system's clock, so that an
// effect is drawn along it.
#pragma once

#include "engine/scene/Component.h"
#include "race/track/bezier/BezierSpline.h"

namespace Engine {
class ParticleSystem;
}

namespace ZurazUdez {

namespace Spline {

class BezierSplineComponent : public Component {
public:
    static void Describe(Schema<BezierSplineComponent>& schema);

    // In the object's own space.
    const BezierSpline& Spline() const { return m_spline; }

private:
    BezierSpline m_spline;
};

}  // namespace Spline

// The path of an effect.
class SplineParticles : public Spline::BezierSplineComponent {};

class SplineParticlesEmitterFollowPath : public Component {
public:
    static void Describe(Schema<SplineParticlesEmitterFollowPath>& schema);

    void OnStart() override;
    void OnUpdate() override;

    Ref<SplineParticles> particlePath;
    bool orientToPath = false;
    // Seconds for the whole path; with 0 or less, the particle system's duration.
    float customTime = 0;
    // In the emitter's own axes.
    Vec3 offset;

private:
    std::optional<Spline::BaseSpline::SplineIterator> splineIterator;
    Ref<Transform> splineTansform;
    Ref<ParticleSystem> myParticleSystem;
};

}  // namespace ZurazUdez
