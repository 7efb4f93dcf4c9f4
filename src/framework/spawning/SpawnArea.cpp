/*
 * Turns an area's local pose into the one that a caller asks for. Derived areas replace
 * NextLocalPose, and GetNextSpawnPose converts its result to world space unless local coordinates
 * are wanted.
 */
#include "framework/spawning/SpawnArea.h"

#include "engine/math/Random.h"

namespace Framework::inline Spawning {

void SpawnArea::Describe(Schema<SpawnArea>& schema) {
    schema.Field("minSpawnRotation", &SpawnArea::minSpawnRotation)
        .Field("maxSpawnRotation", &SpawnArea::maxSpawnRotation);
}

SpawnPose SpawnArea::GetNextSpawnPose(bool useLocalCoords) {
    const SpawnPose local = NextLocalPose();
    if (useLocalCoords) return local;
    return {Pose().TransformPoint(local.position), Pose().Rotation() * local.rotation};
}

Quat SpawnArea::GetRandomSpawnRotation() const {
    // Each Euler angle is drawn on its own between its two limits, so equal limits fix that axis.
    return Euler(RandomBetween(minSpawnRotation, maxSpawnRotation));
}

SpawnPose SpawnArea::ProcessPose(SpawnPose pose) {
    // Each modifier gets the result of the one before, so the order in which they were added
    // matters.
    for (const auto& modifier : poseModifiers) pose = modifier->ProcessPose(pose);
    return pose;
}

Vec3 SpawnArea::RandomBetween(Vec3 min, Vec3 max) {
    return {Random().Float(min.x, max.x), Random().Float(min.y, max.y), Random().Float(min.z, max.z)};
}

}  // namespace Framework::inline Spawning
