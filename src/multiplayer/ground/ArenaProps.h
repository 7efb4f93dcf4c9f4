// What stands in and around an arena, in rings about its centre, so that no place of the spawn ring is better than
// another: scenery, obstacles, and the places of pickups.
#pragma once

#include "engine/model/Model.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "framework/spawning/Spawner.h"

namespace ZurazUdez::MultiPlayer {

// Evenly spaced copies that face the centre.
struct PropRing {
    static void Describe(Schema<PropRing>& schema);

    // In turn. They are merged, and so cost no draw call of their own.
    std::vector<std::shared_ptr<Model>> models;
    // Instead, for what moves or acts.
    Ref<SceneObject> object;
    // It gets the copies, which are spawn areas.
    Ref<Spawner> spawner;

    float radius = 0, lift = 0, scale = 1;
    int count = 1;
    // The share of the gap between two copies by which the ring is turned, and degrees by which each copy is.
    float phase = 0, turn = 0;
    // The radius within which each copy is an obstacle; 0 for none.
    float solid = 0;
    float drawDistance = kInfinity;
};

class ArenaProps : public Component {
public:
    // Before the spawners count their places.
    static constexpr int kOrder = -50;

    static void Describe(Schema<ArenaProps>& schema);

private:
    void OnCreate() override;
    SceneObject& Place(const PropRing& ring, int index);
    void AddObstacle(Vec3 position, float radius);

    // It has a StaticBatch.
    Ref<SceneObject> merged;
    // A collider of radius 1.
    Ref<SceneObject> obstacle;
    std::shared_ptr<Material> material;
    std::vector<PropRing> rings;
};

}  // namespace ZurazUdez::MultiPlayer
