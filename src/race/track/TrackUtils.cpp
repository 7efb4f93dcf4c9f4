/*
 * Finds the road beneath things and moves them along it. The ground queries go through
 * CastOnTrack, which hits nothing but the layer "Track"; the places along the lap come from the
 * path of the current Track instead, so they need its instance to exist.
 */
#include "race/track/TrackUtils.h"

#include "engine/physics/Rigidbody.h"
#include "engine/spline/Loft.h"
#include "race/track/Track.h"

namespace ZurazUdez::TrackUtils {

namespace {

constexpr float kProbeHeight = 100;
constexpr int kRefinements = 5;

}  // namespace

std::optional<RaycastHit> CastOnTrack(const Ray& ray) {
    struct TrackLayers {
        LayerMask mask = LayerMask::Named({"Track"});
    };
    return Physics::Raycast(ray, kInfinity, Shared<TrackLayers>().mask);
}

RaycastHit GetHit(Vec3 position, float offset) {
    // Starting 100 above finds the road even for a position that has sunk below it. Under a bridge
    // less than 100 up, the bridge is hit first.
    RaycastHit hit = CastOnTrack({position + kUp * kProbeHeight, -kUp}).value_or(RaycastHit{});
    hit.point += hit.normal * offset;
    return hit;
}

Vec3 GroundOrSelf(Vec3 position, float offset) {
    const RaycastHit hit = GetHit(position, offset);
    // The collider tells a miss from a hit, as a zero point could also be a real place.
    return hit.collider ? hit.point : position;
}

Vec3 GetTrackPosition(Vec3 position) {
    return CastOnTrack({position, -kUp}).value_or(RaycastHit{}).point;
}

void TranslateOnTrackGround(Transform& mover, float speed, float height) {
    // Steps ahead first and then looks for ground, so the height fits the new place and not the
    // old one.
    const Vec3 probe = mover.Position() + mover.Forward() * speed * Time::Delta();
    const auto hit = CastOnTrack({probe, -mover.Up()});
    mover.SetPosition(hit ? hit->point + kUp * height : probe);
}

void MoveOnTrackGround(Rigidbody& body, const Transform& mover, float speed, float /*height*/) {
    body.MovePosition(body.Position() + mover.Forward() * speed * Time::kStep);
}

float GetAlphaInTrack(const Transform& object) {
    return Track::Instance()->TrackLayer().path->NearestAlpha(object.Position(), kRefinements);
}

float GetDistanceInTrack(const Transform& object) {
    // A quarter of the way round a lap of 2000 gives 500.
    return GetAlphaInTrack(object) * Track::GetLength();
}

}  // namespace ZurazUdez::TrackUtils
