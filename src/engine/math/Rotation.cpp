/*
 * Builds, reads and blends rotations as unit quaternions. Euler and EulerAngles share one
 * convention, so a change to the order or the signs in one needs the same in the other.
 */
#include "engine/math/Rotation.h"

namespace Engine {
namespace {

// Rounding must not make a level object read as 360.
float PositiveDegrees(float radians) {
    const float degrees = ToDegrees(radians);
    // -90 becomes 270, while a tiny negative such as -0.00001 becomes 0.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? Quat() : glm::angleAxis(ToRadians(degrees), direction);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Positive pitch looks down. `level` is never negative, so pitch stays within 90 degrees of
    // the horizon and reads 0..90 or 270..360.
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
    if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(Cross(up, forward));
    // There is no right when `forward` is zero or parallel to `up`; the shortest turn then settles
    // the roll.
    if (right == Vec3(0)) return FromToRotation(kForward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // Opposite directions have no cross product to turn about, so any axis at right angles serves.
    // Near the vertical, kUp would almost vanish in the projection, hence kRight there.
    if (cosine < -0.999999f) return AngleAxis(180, ProjectOnPlane(std::abs(from.y) < 0.9f ? kUp : kRight, from));
    // Normalising halves the angle: for 90 degrees, w and the axis part are both 1 and become
    // 0.707, the cosine and sine of 45.
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same turn; the absolute w picks the short way, 0..180.
    return ToDegrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat LerpUnclamped(Quat from, Quat to, float t) {
    return glm::normalize(from * (1 - t) + to * (Sign(glm::dot(from, to)) * t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
