// Makes a whole track of a layout as its scene is loaded: the loft, the colliders, the gates, the places of the
// pickups and what stands on the road. It sits beside the Track, in Tracks/Course.
#pragma once

#include "engine/scene/Component.h"
#include "race/track/road/Road.h"

namespace Framework::inline Spawning {
class Spawner;
}

namespace ZurazUdez {

class Track;

class TrackBuilder : public Component {
public:
    // After the track and before its spawners, which count their areas as they are created.
    static constexpr int kOrder = -500;

    static void Describe(Schema<TrackBuilder>& schema);

    const Road& GetRoad() const { return *road; }

    void OnCreate() override;

    TrackLayout layout;
    // Each carries a MeshCollider.
    Ref<SceneObject> surface, walls;
    Ref<Spawner> coinSpawner;
    // Templates. The first three carry a LoftWalker.
    Ref<SceneObject> pickupSpot, itemBoxRow, roadSpot, speedPad, slowVerge;

    // In units along the road.
    float gateSpacing = 30, clockSpacing = 400, coinSpacing = 8;
    int coinsInLine = 5, specialCoins = 20;

private:
    void LayLoft(Track& track);
    void LayGates(Track& track);
    void LaySlowVerges();
    void LayPickups(Track& track);
    RoadSpot ClearOfObstacles(RoadSpot spot) const;
    void LayFurniture();
    void LayArrows(Track& track);
    SceneObject& SetOnRoad(const SceneObject& walkerTemplate, RoadSpot spot, SceneObject& parent) const;

    std::optional<Road> road;
};

}  // namespace ZurazUdez
