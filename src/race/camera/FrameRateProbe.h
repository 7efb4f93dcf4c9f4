// Measures the frame rate over windows of a few seconds, and tells when it has been low for so long that costly
// effects should be given up for good.
#pragma once

#include "engine/Vocabulary.h"
#include "engine/math/Scalar.h"

namespace ZurazUdez {

class FrameRateProbe {
public:
    void CountFrame() { ++frameCount; }

    void Advance(float realSeconds) {
        deltaTime += realSeconds;
        if (deltaTime <= kWindowSeconds) return;
        fps = static_cast<float>(frameCount) / deltaTime;
        frameCount = 0;
        deltaTime -= kWindowSeconds;
        if (!IsTooSlow()) lowReadings = RoundToInt(fps) < kLowestGoodRate ? lowReadings + 1 : 0;
    }

    float FramesPerSecond() const { return fps; }
    bool IsTooSlow() const { return lowReadings > kToleratedLowReadings; }

private:
    static constexpr float kWindowSeconds = 4;
    static constexpr int kLowestGoodRate = 30;
    // In a row.
    static constexpr int kToleratedLowReadings = 20;

    float deltaTime = 0, fps = 0;
    int frameCount = 0, lowReadings = 0;
};

}  // namespace ZurazUdez
