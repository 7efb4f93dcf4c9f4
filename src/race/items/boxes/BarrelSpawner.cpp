// Fills the rows of item boxes: one barrel of the second template somewhere in each row, the first in the other places,
// and all standing square on the road.
#include "framework/spawning/Spawner.h"
#include "race/track/TrackUtils.h"

namespace ZurazUdez {

class BarrelSpawner final : public Spawner {
public:
    static void Describe(Schema<BarrelSpawner>& schema) {
        schema.Inherit<Spawner>()
            .Field("raycastDistance", &BarrelSpawner::raycastDistance)
            .Field("raycastHitOffset", &BarrelSpawner::raycastHitOffset);
    }

private:
    void OnCreate() override {
        Spawner::OnCreate();
        OnSpawn.Add(this, &BarrelSpawner::OnBarrelSpawned);
        for (const Ref<SpawnArea>& area : GetSpawnAreas()) spanwAreasRandomIndex.emplace_back(area->PoseCount());
    }

    PoolManaged& GetNextPrefabToSpawn() override {
        return *poolManagedPrefabs.at(spanwAreasRandomIndex.at(currentSpawnAreaIndex).NextValue() == 0 ? 1 : 0);
    }

    void OnBarrelSpawned(PoolManaged* barrel) {
        if (raycastDistance == Vec3(0)) return;
        Transform& pose = barrel->Pose();
        // Without its scale, which is still 0.
        const Vec3 probe = pose.Position() + pose.TransformDirection(raycastDistance);
        const auto ground = TrackUtils::CastOnTrack({probe, -kUp});
        if (!ground) return;
        pose.SetPositionAndRotation(ground->point, FromToRotation(kUp, ground->normal));
        pose.SetLocalPosition(pose.LocalPosition() + raycastHitOffset);
    }

    std::vector<UniqueRandomSequence> spanwAreasRandomIndex;
    // Where the search for the road starts, in the barrel's space; zero for none.
    Vec3 raycastDistance = kUp;
    Vec3 raycastHitOffset{0, 1.75f, 0};
};

const Registered<BarrelSpawner> registered;

}  // namespace ZurazUdez
