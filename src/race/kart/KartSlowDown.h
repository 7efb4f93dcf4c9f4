// Lowers a kart's top speed for a while when it drives onto slow ground.
#pragma once

#include "race/kart/KartSpeedBoost.h"

namespace ZurazUdez {

class KartSlowDown final : public KartBehaviour {
public:
    // It scales the top speed that the boost has written in the same frame.
    static constexpr int kOrder = KartSpeedBoost::kOrder + 1;

    static void Describe(Schema<KartSlowDown>& schema);

    // Times in seconds; the weight is 0..1. A running slow-down that ends later is left as it is.
    void Apply(float inDuration, float inEaseIn, float inEaseOut, float weight);
    void Apply() { Apply(duration, easeIn, easeOut, 1); }
    void Stop() { animationCurve.FadeOut(Time::Now(), easeOut); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnSlowGround();

    float slowDownMutiplier = 0.5f;
    float easeIn = 0.25f, easeOut = 1, duration = 0.5f;
    std::shared_ptr<AudioClip> slowdownerSFX;

    SpeedEnvelope animationCurve;
};

}  // namespace ZurazUdez
