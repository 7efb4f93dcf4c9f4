/*
 * Picks a turn for a kart in an arena from where it stands now, keeping nothing between calls.
 * TurnToGoal names the direction it would like, and ArenaTurn probes for walls and gives way to
 * them first.
 */
#include "drive/autopilot/ArenaCourse.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "race/kart/BaseKart.h"

namespace ZurazUdez::Drive {
namespace {

// It keeps within this share of the radius, and looks this far for barrels that lie no more than so many degrees aside.
constexpr float kSafeShare = 0.75f, kSight = 110, kWidestDetour = 50;
constexpr float kLookAhead = 48, kBerth = 4.5f;
constexpr float kSwerveStep = 12, kWidestSwerve = 144;

float TurnToGoal(Vec3 position, Vec3 forward, float safeRadius) {
    // The arena's centre is the origin, so minus the position points back to it. With a radius of
    // 100, this begins beyond 75.
    if (Length(position) > safeRadius) return SignedAngle(forward, -position, kUp);
    float turn = 0, nearest = kInfinity;
    for (const Collider* seen : Physics::OverlapSphere(position, kSight)) {
        const Vec3 place = Flattened(seen->Pose().Position());
        if (!Contains(seen->Object().Name(), "Barrel") || Length(place) > safeRadius) continue;
        const float angle = SignedAngle(forward, place - position, kUp);
        if (std::abs(angle) < kWidestDetour && Distance(place, position) < nearest) {
            nearest = Distance(place, position);
            turn = angle;
        }
    }
    return turn;
}

}  // namespace

float ArenaTurn(const BaseKart& kart, float arenaRadius) {
    const Vec3 position = Flattened(kart.Pose().Position()), forward = Flattened(kart.Forward());
    const LayerMask walls = LayerMask::Named({"Walls"});
    const auto isClear = [&](float turn) {
        const Vec3 direction = AngleAxis(turn, kUp) * forward;
        // The sphere starts its own radius ahead, so it does not reach behind the kart.
        return !Physics::SphereCast({position + direction * kBerth, direction}, kBerth, kLookAhead, walls);
    };

    // It swings towards its goal only through open ground.
    const float goal = TurnToGoal(position, forward, arenaRadius * kSafeShare);
    // A goal 40 degrees aside is approached by 12 at a time.
    const float wanted = std::clamp(goal, -kSwerveStep, kSwerveStep);
    if (isClear(0)) return isClear(wanted) ? wanted : 0;
    for (float swerve = kSwerveStep; swerve <= kWidestSwerve; swerve += kSwerveStep) {
        // Tries 12, -12, 24 and so on, so the smallest clear swerve wins, and the right at a tie.
        for (const float turn : {swerve, -swerve}) {
            if (isClear(turn)) return turn;
        }
    }
    return kWidestSwerve;
}

}  // namespace ZurazUdez::Drive
