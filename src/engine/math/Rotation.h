// Rotations. Angles are in degrees, positive yaw turns right, and Euler angles apply z, then x, then y.
// A rotation that is given no value is the identity. `a * b` applies b first.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace Engine {

using Quat = glm::quat;

Quat AngleAxis(float degrees, Vec3 axis);
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) {
    return Euler({pitch, yaw, roll});
}
// Each angle in 0..360.
Vec3 EulerAngles(Quat rotation);

// Turns +z onto `forward`; the identity when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
// The shortest turn between two directions; the identity when either is zero.
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
float Angle(Quat a, Quat b);

// These take the short way round. Lerp blends the components and normalises; Slerp turns at an even rate.
Quat LerpUnclamped(Quat from, Quat to, float t);
inline Quat Lerp(Quat from, Quat to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace Engine
