// An arena's closed floor and outer wall, and all else that runs right round its centre: paving, barriers, horizon.
#pragma once

#include "engine/scene/Component.h"
#include "race/track/theme/Coat.h"

namespace ZurazUdez::MultiPlayer {

// A profile turned about the centre.
struct ArenaBand {
    static void Describe(Schema<ArenaBand>& schema);

    Coat coat;
    // Radius and height, going outwards or upwards.
    std::vector<Vec2> points;
    // How often the picture goes round, its bottom at the first point. With 0 it is laid flat over the world.
    float repeats = 0;
};

class ArenaGround : public Component {
public:
    static void Describe(Schema<ArenaGround>& schema);

private:
    void OnCreate() override;
    void Show(const ArenaBand& band);

    // Of the wall. The floor is at height 0.
    float radius = 432;
    // Each has a MeshCollider.
    Ref<SceneObject> floor, wall;
    std::vector<ArenaBand> bands;
};

}  // namespace ZurazUdez::MultiPlayer
