// Game time, in seconds. A frame is always 1/60 s of real time, however long it took to run; the time scale stretches
// that into scaled time, in which physics steps fall every 1/50 s.
#pragma once

#include <cstdint>

namespace Engine {

namespace Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr int kStepsPerSecond = 50;
inline constexpr float kFrame = 1.f / kFramesPerSecond;
inline constexpr float kStep = 1.f / kStepsPerSecond;

// Scaled. Inside a physics step they are the step's.
float Now();
float Delta();

float RealNow();
inline float RealDelta() {
    return kFrame;
}

float Scale();
// Takes effect with the next frame.
void SetScale(float scale);

int64_t Frame();
bool InPhysicsStep();
// How far this frame lies between the last physics step and the next, 0..1.
float StepFraction();

}  // namespace Time

// The state behind Time. The runtime advances it.
struct GameClock {
    // Sums of frames and of steps must compare as equal where they are meant to be.
    static constexpr double kTolerance = 1e-6;

    void BeginFrame();
    // Enters the next physics step if one is due, else leaves the last.
    bool NextStep();

    int64_t frame = 0;
    double scaled = 0, real = 0, stepped = 0;
    float delta = Time::kFrame, scale = 1;
    bool inStep = false;
};

}  // namespace Engine
