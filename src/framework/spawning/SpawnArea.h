// Where a Spawner puts its copies. This base hands out its own place; the kinds are in SpawnAreas.h.
#pragma once

#include "framework/general/OptimizedGameObject.h"

namespace Framework::inline Spawning {

struct SpawnPose {
    Vec3 position;
    Quat rotation;
};

class IPoseModifier {
public:
    virtual ~IPoseModifier() = default;

    virtual SpawnPose ProcessPose(SpawnPose pose) = 0;
    virtual std::vector<SpawnPose> ProcessPoses(std::vector<SpawnPose> poses) {
        for (SpawnPose& pose : poses) pose = ProcessPose(pose);
        return poses;
    }
};

// As a modifier, it applies those that were added to it, in order.
class SpawnArea : public OptimizedGameObject, public IPoseModifier {
public:
    static void Describe(Schema<SpawnArea>& schema);

    // 0 for an area without fixed places.
    virtual int PoseCount() const { return 0; }
    // In its own space.
    virtual std::span<const SpawnPose> Poses() { return {}; }
    virtual void Reset() {}
    virtual SpawnPose GetNextSpawnPose(bool useLocalCoords);
    virtual Quat GetRandomSpawnRotation() const;

    virtual void AddPoseModifier(std::shared_ptr<IPoseModifier> modifier) {
        poseModifiers.push_back(std::move(modifier));
    }
    SpawnPose ProcessPose(SpawnPose pose) override;

    // Euler angles.
    Vec3 minSpawnRotation, maxSpawnRotation;

protected:
    virtual SpawnPose NextLocalPose() { return {{}, GetRandomSpawnRotation()}; }
    static Vec3 RandomBetween(Vec3 min, Vec3 max);

private:
    std::vector<std::shared_ptr<IPoseModifier>> poseModifiers;
};

}  // namespace Framework::inline Spawning
