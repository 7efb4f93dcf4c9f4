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
        lowFramerateCounter = RoundToInt(fps) < kLowestGoodRate ? lowFramerateCounter + 1 : 0;
        if (lowFramerateCounter > kToleratedLowReadings) postProcessingEnabled = false;
    }

    float FramesPerSecond() const { return fps; }
    bool IsTooSlow() const { return !postProcessingEnabled; }

private:
    static constexpr float kWindowSeconds = 4;
    static constexpr int kLowestGoodRate = 30;
    // In a row.
    static constexpr int kToleratedLowReadings = 20;

    float deltaTime = 0, fps = 0;
    int frameCount = 0, lowFramerateCounter = 0;
    bool postProcessingEnabled = true;
};

}  // namespace ZurazUdez
