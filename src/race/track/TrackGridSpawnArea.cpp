/*
 * Fits the grid's poses to the track. They are in the area's local space, so each is taken to
 * world space for the ground query and its result is brought back.
 */
#include "race/track/TrackGridSpawnArea.h"

#include "race/track/TrackUtils.h"

namespace ZurazUdez {

const Registered<TrackGridSpawnArea> registered;

void TrackGridSpawnArea::Describe(Schema<TrackGridSpawnArea>& schema) {
    schema.Inherit<GridSpawnArea>().Field("groundOffset", &TrackGridSpawnArea::groundOffset);
}

std::vector<SpawnPose> TrackGridSpawnArea::InitializePoses() {
    std::vector<SpawnPose> poses = GridSpawnArea::InitializePoses();
    for (SpawnPose& pose : poses) {
        const RaycastHit hit = TrackUtils::GetHit(Pose().TransformPoint(pose.position), groundOffset);
        // Where nothing is hit, the pose keeps its place in the grid.
        if (hit.collider) pose.position = Pose().InverseTransformPoint(hit.point);
        pose.rotation = LookRotation(Pose().InverseTransformDirection(Cross(hit.normal, kUp)));
    }
    return poses;
}

}  // namespace ZurazUdez
