// Scaled time counted out frame by frame, for what an update or a routine times itself. It adds up as the clock does,
// so a threshold is met in the frame that brings the sum to it: sixty frames of 1/60 s added up in floats come to
// 0.9999997 s, which would make every whole second a frame late.
#pragma once

#include "engine/scene/Time.h"

namespace Engine {

class Stopwatch {
public:
    // By this frame's time, or the step's inside a physics step.
    void Tick() { seconds += Time::Delta(); }
    void Restart() { seconds = 0; }

    float Seconds() const { return static_cast<float>(seconds); }
    // At `threshold` or beyond.
    bool HasReached(float threshold) const { return seconds + GameClock::kTolerance >= threshold; }
    // Beyond `threshold`: frames that only come to it are not enough.
    bool HasPassed(float threshold) const { return seconds > threshold + GameClock::kTolerance; }
    // The share of `whole` gone, exactly 1 from the frame that reaches it.
    float FractionOf(float whole) const { return HasReached(whole) ? 1 : static_cast<float>(seconds / whole); }

private:
    double seconds = 0;
};

}  // namespace Engine
