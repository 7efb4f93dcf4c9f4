/*
 * Turns speedBoost into a wider view, blur and wind on each late update, on top of what BaseCamera
 * does. Frames are counted after rendering and the probe is advanced in the late update, so both
 * hooks must run for a frame rate to come out.
 */
#include "race/camera/RaceCamera.h"

#include "engine/render/effects/ParticleSystem.h"
#include "race/camera/RadialBlur.h"

namespace ZurazUdez {
namespace {

constexpr float kBlurFromBoost = 0.1f;
constexpr float kFullBlurWidth = 0.5f;

}  // namespace

const Registered<RaceCamera> registered;

void RaceCamera::Describe(Schema<RaceCamera>& schema) {
    schema.Inherit<BaseCamera>()
        .Field("fov", &RaceCamera::fov)
        .Field("speedBoostFOV", &RaceCamera::speedBoostFOV)
        .Required("windParticles", &RaceCamera::windParticles)
        .Field("maxWindParticles", &RaceCamera::maxWindParticles)
        .Required("freeLookCamera", &RaceCamera::_freeLookCamera)
        .Required("simpleOrbitCamera", &RaceCamera::_simpleOrbitCamera);
}

void RaceCamera::OnCreate() {
    Shared<Ref<RaceCamera>>() = this;
    radialBlur = &RequireComponent<RadialBlur>();
}

void RaceCamera::SetTarget(Transform& target) {
    Log::Debug("Camnera Target set for {}", target.Object().Name());
    _freeLookCamera->SetFollow(&target);
    _freeLookCamera->SetLookAt(&target);
}

void RaceCamera::OnLateUpdate() {
    BaseCamera::OnLateUpdate();
    probe.Advance(Time::RealDelta());
    _freeLookCamera->lens.fieldOfView = Lerp(fov, speedBoostFOV, speedBoost);
    // The blur sets in above a boost of 0.1, where its width is 0.05. After 21 slow windows in a
    // row, about 84 seconds, the probe keeps it off for good.
    radialBlur->SetEnabled(!probe.IsTooSlow() && speedBoost > kBlurFromBoost);
    radialBlur->blurWidth = Lerp(0, kFullBlurWidth, speedBoost);
    windParticles->rate = std::rint(speedBoost * static_cast<float>(maxWindParticles));
}

void RaceCamera::OnPostRender() {
    BaseCamera::OnPostRender();
    probe.CountFrame();
}

}  // namespace ZurazUdez
