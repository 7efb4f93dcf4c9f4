// Keeps a prop moving about the place where it was set: a boat that rocks, a bird that circles, a crab that scuttles.
#pragma once

#include "engine/scene/Component.h"

namespace ZurazUdez {

// All in the prop's own axes.
struct Motion {
    static void Describe(Schema<Motion>& schema);

    Vec3 spin;          // degrees a second
    Vec3 rock;          // degrees to each side
    Vec3 slide;         // units to each side
    float seconds = 3;  // of one rock and slide
    float orbit = 0;    // the radius of a circle that it follows, turning right
    float speed = 10;   // on that circle
};

class SceneryMotion : public Component {
public:
    static void Describe(Schema<SceneryMotion>& schema);

    void OnStart() override;
    void OnUpdate() override;

    Motion motion;

private:
    Vec3 restPosition;
    Quat restRotation;
};

}  // namespace ZurazUdez
