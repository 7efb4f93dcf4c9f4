// One gate of the waypoint chain. It stands in the middle of the road and looks the way the race goes; its box is as
// wide as the part of the road that racers aim for.
#pragma once

#include "framework/general/OptimizedGameObject.h"

namespace Engine {
class BoxCollider;
}

namespace ZurazUdez {

class Waypoint : public OptimizedGameObject {
public:
    static void Describe(Schema<Waypoint>& schema);

    Vec3 Left() const { return End(-1); }
    Vec3 Right() const { return End(1); }
    // Where the racing line crosses it.
    Vec3 BestSide() const { return Lerp(Left(), Right(), bestSide); }
    BoxCollider& Box() const;
    // Whether that lies beyond the gate's plane.
    bool IsPassedAt(Vec3 position) const { return Dot(Pose().Forward(), position - Pose().Position()) > 0; }

    // 0 at the left end, 1 at the right.
    float bestSide = 0.5f;

private:
    Vec3 End(float side) const;

    mutable Ref<BoxCollider> box;
};

}  // namespace ZurazUdez
