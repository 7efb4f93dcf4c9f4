// One step of a critically damped spring, for floats and vectors: it nears the target in about `smoothTime` seconds
// and never overshoots it. The caller keeps `velocity` between steps.
#pragma once

#include "engine/math/Vector.h"

namespace Engine {

template <glm::length_t N>
Vec<N> SmoothDamp(Vec<N> current, Vec<N> target, Vec<N>& velocity, float smoothTime, float deltaTime,
                  float maxSpeed = kInfinity) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // close to exp(-x)
    const Vec<N> offset = ClampLength(current - target, maxSpeed * smoothTime);
    const Vec<N> travel = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * travel) * decay;
    const Vec<N> next = current - offset + (offset + travel) * decay;
    if (Dot(target - current, next - target) <= 0) return next;
    velocity = Vec<N>(0);
    return target;
}

inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = kInfinity) {
    Vec<1> speed(velocity);
    const float next = SmoothDamp(Vec<1>(current), Vec<1>(target), speed, smoothTime, deltaTime, maxSpeed).x;
    velocity = speed.x;
    return next;
}

inline float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                             float maxSpeed = kInfinity) {
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace Engine
