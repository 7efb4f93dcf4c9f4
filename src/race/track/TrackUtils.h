// Rays down onto the layer "Track", by which items, pickups and shadows stay on the road, and places along the lap.
#pragma once

#include "engine/physics/Physics.h"

namespace Engine {
class Rigidbody;
}

namespace ZurazUdez::TrackUtils {

std::optional<RaycastHit> CastOnTrack(const Ray& ray);
// The road under a position, sought from far above it; its point is lifted by `offset` along the normal.
// Where there is no road, point and normal are zero.
RaycastHit GetHit(Vec3 position, float offset);
// The point of GetHit; where there is no road, the position itself.
Vec3 GroundOrSelf(Vec3 position, float offset);
// Sought from the position itself; zero where there is no road.
Vec3 GetTrackPosition(Vec3 position);

// One frame's move forward, `height` above the road. Where there is no road it moves straight on.
void TranslateOnTrackGround(Transform& mover, float speed, float height);
// One physics step's move forward.
void MoveOnTrackGround(Rigidbody& body, const Transform& mover, float speed, float height);

// The share of the lap, and the distance along it, of the road's nearest point.
float GetAlphaInTrack(const Transform& object);
float GetDistanceInTrack(const Transform& object);

}  // namespace ZurazUdez::TrackUtils
