/*
 * Builds each envelope as a fresh set of curve keys that starts from the strength reached at that
 * moment, so a boost that interrupts another takes over without a jump.
 */
#include "race/kart/SpeedEnvelope.h"

namespace ZurazUdez {

bool SpeedEnvelope::Start(float now, Timing timing, float weight) {
    const float risen = now + timing.easeIn;
    const float end = risen + timing.hold + timing.easeOut;
    // Only the end times are compared, not the weights: started at 10 with easeIn 0.5, hold 2 and
    // easeOut 1, it would end at 13.5, and is refused if the running one ends at 13.5 or later.
    if (curve.EndTime() >= end) return false;
    curve.keys = {{now, At(now)}, {risen, weight}, {risen + timing.hold, weight}, {end, 0}};
    return true;
}

void SpeedEnvelope::FadeOut(float now, float seconds) {
    curve.keys = {{now, At(now)}, {now + seconds, 0}};
}

}  // namespace ZurazUdez
