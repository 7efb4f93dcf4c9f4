// How the targets of a race tighten as its difficulty goes from 0 to 1, in seconds: the lap time from the full one
// down to 0.6 of it, and the clock bonus from 20 s down to 13.4 s. Both are worked out in single precision in this
// order, so that a target comes out the same to the last bit whatever the route that launched the race.
#pragma once

namespace ZurazUdez {

constexpr float AdjustedLapTime(float averageLapTime, float difficulty) {
    return averageLapTime + difficulty * (averageLapTime * -0.4f);
}

constexpr float AdjustedClockBonus(float difficulty) {
    return difficulty * (13.4f - 20.f) + 20.f;
}

}  // namespace ZurazUdez
