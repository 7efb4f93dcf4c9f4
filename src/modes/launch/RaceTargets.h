// How the targets of a race tighten as its difficulty goes from 0 to 1. Both are in seconds.
#pragma once

#include "engine/math/Scalar.h"

namespace ZurazUdez {

constexpr float AdjustedLapTime(float averageLapTime, float difficulty) {
    return Engine::Lerp(averageLapTime, averageLapTime * 0.6f, difficulty);
}

constexpr float AdjustedClockBonus(float difficulty) {
    return Engine::Lerp(20, 13.4f, difficulty);
}

}  // namespace ZurazUdez
