/*
 * Turns a player's place among the others into a start position and heading.
 */
#include "multiplayer/match/MultiplayerSpawnRing.h"

#include "race/track/TrackUtils.h"

namespace ZurazUdez::MultiPlayer {

const Registered<MultiplayerSpawnRing> registered;

void MultiplayerSpawnRing::Describe(Schema<MultiplayerSpawnRing>& schema) {
    schema.Field("radius", &MultiplayerSpawnRing::radius);
}

// count must be above 0. With a radius of 200, index 1 of 4 gives 90 degrees: the point (0, 0,
// 200) before the two conversions, and a yaw of 90.
SpawnPose MultiplayerSpawnRing::GetSpawnPose(int index, int count) const {
    const float angle = 360.f * static_cast<float>(index) / static_cast<float>(count);
    const Vec3 point = Vec3(std::cos(ToRadians(angle)), 0, std::sin(ToRadians(angle))) * radius;
    return {Pose().TransformPoint(TrackUtils::GetTrackPosition(point)), Euler(0, angle, 0)};
}

}  // namespace ZurazUdez::MultiPlayer
