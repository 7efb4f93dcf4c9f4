/*
 * Advances the game clock by fixed frames and physics steps, and answers time queries from it.
 */
#include "engine/scene/Time.h"

#include "engine/math/Scalar.h"
#include "engine/scene/Shared.h"

namespace Engine {

void GameClock::BeginFrame() {
    ++frame;
    // Divided anew from the count, so no rounding error builds up; scaled time has to be summed,
    // as the scale may change.
    real = static_cast<double>(frame) / Time::kFramesPerSecond;
    scaled += static_cast<double>(scale) / Time::kFramesPerSecond;
    delta = scale * Time::kFrame;
}

// To be called until it returns false, which also turns Now and Delta back to frame time. At scale
// 1 the first frame (0.0167 s) has no step, and the second (0.0333 s) has one, to 0.02 s.
bool GameClock::NextStep() {
    const double next = stepped + 1.0 / Time::kStepsPerSecond;
    inStep = next <= scaled + kTolerance;
    if (inStep) stepped = next;
    return inStep;
}

float Time::Now() {
    const auto& clock = Shared<GameClock>();
    return static_cast<float>(clock.inStep ? clock.stepped : clock.scaled);
}

float Time::Delta() {
    const auto& clock = Shared<GameClock>();
    return clock.inStep ? kStep : clock.delta;
}

float Time::RealNow() {
    return static_cast<float>(Shared<GameClock>().real);
}

float Time::Scale() {
    return Shared<GameClock>().scale;
}

void Time::SetScale(float scale) {
    Shared<GameClock>().scale = std::max(0.f, scale);
}

int64_t Time::Frame() {
    return Shared<GameClock>().frame;
}

bool Time::InPhysicsStep() {
    return Shared<GameClock>().inStep;
}

float Time::StepFraction() {
    const auto& clock = Shared<GameClock>();
    return Clamp01(static_cast<float>((clock.scaled - clock.stepped) * kStepsPerSecond));
}

}  // namespace Engine
