// The main camera of a race or an arena. Two virtual cameras move it: the chase rig, and the orbit of the intro.
// It adds the look of a boost (a wider view, a blur, wind), and drops the blur on a machine that is too slow for it.
#pragma once

#include "engine/camera/FreeLookRig.h"
#include "framework/gameplay/BaseCamera.h"
#include "race/camera/CinemachineSimpleOrbit.h"
#include "race/camera/FrameRateProbe.h"

namespace Engine {
class ParticleSystem;
}

namespace ZurazUdez {

class RadialBlur;

class RaceCamera final : public BaseCamera {
public:
    static void Describe(Schema<RaceCamera>& schema);
    // Empty in a scene that has none.
    static Ref<RaceCamera> Instance() { return Shared<Ref<RaceCamera>>(); }

    Ref<FreeLookRig> FreeLookCamera() const { return _freeLookCamera; }
    Ref<CinemachineSimpleOrbit> SimpleOrbitCamera() const { return _simpleOrbitCamera; }
    // Of drawn frames.
    float FramesPerSecond() const { return probe.FramesPerSecond(); }

    // Has the chase rig follow it and look at it.
    void SetTarget(Transform& target);

    // 0..1.
    float speedBoost = 0;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnPostRender() override;

    // Degrees, without a boost and at a full one.
    float fov = 60, speedBoostFOV = 90;
    Ref<ParticleSystem> windParticles;
    // Particles a second at a full boost.
    int maxWindParticles = 500;
    Ref<FreeLookRig> _freeLookCamera;
    Ref<CinemachineSimpleOrbit> _simpleOrbitCamera;

    Ref<RadialBlur> radialBlur;
    FrameRateProbe probe;
};

}  // namespace ZurazUdez
