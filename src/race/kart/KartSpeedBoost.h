// Raises a kart's top speed for a while: on speed strips, after drifts and ramp landings, and for items.
// Starting a boost fades a slow-down out, and the other way round.
#pragma once

#include "race/kart/KartBehaviour.h"
#include "race/kart/SpeedEnvelope.h"

namespace Engine {
struct AudioClip;
}

namespace ZurazUdez {

class KartSpeedBoost final : public KartBehaviour {
public:
    static void Describe(Schema<KartSpeedBoost>& schema);

    // Times in seconds; the weights are 0..1. A running boost that ends later is left as it is.
    void Apply(float inDuration, float inEaseIn, float inEaseOut, float inCameraWeight, float weight);
    void Apply() { Apply(duration, easeIn, easeOut, 1, 1); }
    void ApplyDriftingBoost();
    void ApplyLandingBoost() { Apply(landingBoostDuration, easeIn, easeOut, 1, 1); }
    void Stop() { boostAnimationCurve.FadeOut(Time::Now(), easeOut); }

    // The kart's top speed without a boost.
    void SetMaxSpeed(float value) { maxSpeed = value; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnSpeedStrip(Collider& strip);

    float speedBoostMultiplier = 1.5f;
    float easeIn = 0.25f, easeOut = 1;
    float duration = 0.5f, landingBoostDuration = 0.125f, driftingBoostDuration = 0.125f;
    std::shared_ptr<AudioClip> speedStripSFX;

    float maxSpeed = 0;
    float cameraWeight = 0;
    SpeedEnvelope boostAnimationCurve;
};

}  // namespace ZurazUdez
