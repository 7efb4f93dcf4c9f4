/*
 * Works out local poses for the different shapes of area; the base class then converts them to
 * world space where needed. Box and ring draw a new random place for each call. The grid computes
 * its places once, keeps them until Reset, and steps through them with an index that wraps.
 */
#include "framework/spawning/SpawnAreas.h"

#include "engine/math/Random.h"

namespace Framework::inline Spawning {
namespace {

// From -0.5 to 0.5; a single one lies in the middle.
float Spread(int place, int count) {
    // Place 1 of 5 gives 1 / 4 - 0.5 = -0.25. The test for a single place also avoids dividing by
    // zero.
    return count > 1 ? static_cast<float>(place) / (count - 1) - 0.5f : 0;
}

}  // namespace

const Registered<PointSpawnArea, TrackPointSpawnArea, BoxSpawnArea, CircularSpawnArea, GridSpawnArea> registered;

void BoxSpawnArea::Describe(Schema<BoxSpawnArea>& schema) {
    schema.Inherit<SpawnArea>().Field("size", &BoxSpawnArea::size);
}

SpawnPose BoxSpawnArea::NextLocalPose() {
    return {RandomBetween(-size / 2.f, size / 2.f), GetRandomSpawnRotation()};
}

void CircularSpawnArea::Describe(Schema<CircularSpawnArea>& schema) {
    schema.Inherit<SpawnArea>()
        .Field("innerSpawnRadius", &CircularSpawnArea::innerSpawnRadius)
        .Field("outerSpawnRadius", &CircularSpawnArea::outerSpawnRadius);
}

SpawnPose CircularSpawnArea::NextLocalPose() {
    // The ring lies flat in the area's local xz plane, around its origin.
    const float angle = Random().Float(0, 2 * kPi);
    const float radius = Random().Float(innerSpawnRadius, outerSpawnRadius);
    return {radius * Vec3(std::cos(angle), 0, std::sin(angle)), GetRandomSpawnRotation()};
}

void GridSpawnArea::Describe(Schema<GridSpawnArea>& schema) {
    schema.Inherit<SpawnArea>()
        .Field("columns", &GridSpawnArea::columns)
        .Field("rows", &GridSpawnArea::rows)
        .Field("slices", &GridSpawnArea::slices)
        .Field("offset", &GridSpawnArea::offset)
        .Field("size", &GridSpawnArea::size);
}

std::span<const SpawnPose> GridSpawnArea::Poses() {
    // An empty list means not built yet or cleared by Reset, so changes to the grid's fields show
    // only after a Reset.
    if (_poses.empty()) _poses = InitializePoses();
    return _poses;
}

std::vector<SpawnPose> GridSpawnArea::InitializePoses() {
    std::vector<SpawnPose> poses;
    for (int i = 0; i < PoseCount(); ++i) {
        // With 3 columns and 2 rows, i = 7 gives column 7 % 3 = 1, row 7 / 3 % 2 = 0 and slice 7 /
        // 3 / 2 = 1.
        const Vec3 place{Spread(i % columns, columns), Spread(i / columns % rows, rows),
                         Spread(i / columns / rows, slices)};
        poses.push_back({offset + place * size, GetRandomSpawnRotation()});
    }
    return poses;
}

SpawnPose GridSpawnArea::NextLocalPose() {
    // Called for its effect of filling _poses. If a dimension is 0 the list stays empty, and at()
    // throws before the modulo below could divide by zero.
    Poses();
    const SpawnPose pose = _poses.at(index);
    index = (index + 1) % static_cast<int>(_poses.size());
    return pose;
}

}  // namespace Framework::inline Spawning
