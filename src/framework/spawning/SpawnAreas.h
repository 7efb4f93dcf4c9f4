// The kinds of spawn area: a point, anywhere in a box or a ring, and a grid of fixed places.
#pragma once

#include "framework/spawning/SpawnArea.h"

namespace Framework::inline Spawning {

class PointSpawnArea : public SpawnArea {
public:
    int PoseCount() const override { return 1; }
};

// A point on a track.
class TrackPointSpawnArea : public PointSpawnArea {};

class BoxSpawnArea : public SpawnArea {
public:
    static void Describe(Schema<BoxSpawnArea>& schema);

    Vec3 size{1};

private:
    SpawnPose NextLocalPose() override;
};

// Even in radius, so denser towards the inner edge.
class CircularSpawnArea : public SpawnArea {
public:
    static void Describe(Schema<CircularSpawnArea>& schema);

    float innerSpawnRadius = 0, outerSpawnRadius = 1;

private:
    SpawnPose NextLocalPose() override;
};

// It hands out its places in turn: columns along x first, then rows along y, then slices along z.
class GridSpawnArea : public SpawnArea {
public:
    static void Describe(Schema<GridSpawnArea>& schema);

    int PoseCount() const override { return columns * rows * slices; }
    std::span<const SpawnPose> Poses() override;
    // The places get fresh rotations; the turn goes on where it stood.
    void Reset() override { _poses.clear(); }

    int columns = 1, rows = 1, slices = 1;
    Vec3 offset;
    Vec3 size{1};

protected:
    virtual std::vector<SpawnPose> InitializePoses();

private:
    SpawnPose NextLocalPose() override;

    int index = 0;
    std::vector<SpawnPose> _poses;
};

}  // namespace Framework::inline Spawning
