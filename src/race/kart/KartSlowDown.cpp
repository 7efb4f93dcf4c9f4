/*
 * Multiplies a kart's top speed by a factor that follows a timed envelope. Entering slow ground
 * starts the envelope and the particles, but leaving it only stops the particles: the slow-down
 * runs out by its own clock.
 */
#include "race/kart/KartSlowDown.h"

#include "race/kart/KartAudio.h"
#include "race/kart/KartCollisions.h"
#include "race/kart/KartParticles.h"

namespace ZurazUdez {

const Registered<KartSlowDown> registered;

void KartSlowDown::Describe(Schema<KartSlowDown>& schema) {
    schema.Field("slowDownMutiplier", &KartSlowDown::slowDownMutiplier)
        .Field("easeIn", &KartSlowDown::easeIn)
        .Field("easeOut", &KartSlowDown::easeOut)
        .Field("duration", &KartSlowDown::duration)
        .Field("slowdownerSFX", &KartSlowDown::slowdownerSFX);
}

void KartSlowDown::OnCreate() {
    KartCollisions& collisions = *CachedKart()->Collisions();
    collisions.AddTriggerEnterAction("SlowDowner", [this](Collider&) { OnSlowGround(); });
    collisions.AddTriggerExitAction("SlowDowner",
                                    [this](Collider&) { CachedKart()->Particles()->ReleaseSlowdowners(false); });
}

void KartSlowDown::Apply(float inDuration, float inEaseIn, float inEaseOut, float weight) {
    CachedKart()->SpeedBoost()->Stop();
    animationCurve.Start(Time::Now(), {inDuration, inEaseIn, inEaseOut}, weight);
}

void KartSlowDown::OnUpdate() {
    // This scales what is already there, so the base must be written afresh each frame or the
    // factor would compound. With a multiplier of 0.5 and the envelope at 0.5, a top speed of 20
    // becomes 15.
    CachedKart()->maxSpeed *= Lerp(1, slowDownMutiplier, animationCurve.At(Time::Now()));
}

void KartSlowDown::OnSlowGround() {
    BaseKart& kart = *CachedKart();
    kart.Audio()->PlaySound(slowdownerSFX);
    // A kart that is hit still plays the sound, but is neither slowed further nor given particles.
    if (kart.IsHit()) return;
    Apply();
    kart.Particles()->ReleaseSlowdowners(true);
}

}  // namespace ZurazUdez
