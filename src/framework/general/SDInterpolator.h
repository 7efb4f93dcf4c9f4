// Followers: values that chase a target on a critically damped spring. Every read of Value() takes one step of the
// frame time, so how often an owner reads it is a part of its behaviour.
#pragma once

#include "engine/math/SmoothDamp.h"
#include "engine/scene/Time.h"
#include "framework/general/PolarCoords.h"

namespace Framework::inline General {

struct SDInterpolatorBase {
    // Roughly the seconds that it takes to arrive.
    float smoothTime = 0;
    float maxSpeed = kInfinity;
};

template <class T, T (*Step)(T current, T target, T& velocity, float smoothTime, float deltaTime, float maxSpeed)>
class SDInterpolatorGeneric : public SDInterpolatorBase {
public:
    explicit SDInterpolatorGeneric(float smoothTime = 0, float maxSpeed = kInfinity)
        : SDInterpolatorBase{smoothTime, maxSpeed} {}

    T Value() { return _value = Step(_value, targetValue, currentVelocity, smoothTime, Time::Delta(), maxSpeed); }
    // Without taking a step.
    T Peek() const { return _value; }

    void InstantValue(T value) { ResetAndTarget(value, value); }

    // A negative smooth time keeps the old one.
    void ResetAndTarget(T value, T target, float newSmoothTime = -1) {
        _value = value;
        targetValue = target;
        currentVelocity = {};
        if (newSmoothTime >= 0) smoothTime = newSmoothTime;
    }

    T targetValue{};

private:
    T _value{}, currentVelocity{};
};

inline Vec3 SmoothDampEulerAngles(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                                  float maxSpeed) {
    for (int axis = 0; axis < 3; ++axis) {
        current[axis] = SmoothDampAngle(current[axis], target[axis], velocity[axis], smoothTime, deltaTime, maxSpeed);
    }
    return current;
}

using FloatSDInterpolator = SDInterpolatorGeneric<float, SmoothDamp>;
using AngleSDInterpolator = SDInterpolatorGeneric<float, SmoothDampAngle>;
using Vector2SDInterpolator = SDInterpolatorGeneric<Vec2, SmoothDamp<2>>;
using Vector3SDInterpolator = SDInterpolatorGeneric<Vec3, SmoothDamp<3>>;
using EulerAnglesSDInterpolator = SDInterpolatorGeneric<Vec3, SmoothDampEulerAngles>;
using PolarSDInterpolator = SDInterpolatorGeneric<PolarCoords, PolarCoords::SmoothDamp>;

}  // namespace Framework::inline General
