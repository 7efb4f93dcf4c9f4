/*
 * Translates between places in the world and a driver's own measure of the road, distance ahead
 * and distance right of the middle; queries along the road go through AlphaAt, which wraps at the
 * lap's end, and the sign of alphaPerUnit carries the direction of the race.
 */
#include "drive/autopilot/RoadView.h"

#include "engine/spline/Loft.h"
#include "race/track/Track.h"
#include "race/track/TrackUtils.h"

namespace ZurazUdez::Drive {

// RightOf already reads alpha and alphaPerUnit, so right must stay declared after them.
RoadView::RoadView(const Transform& driver, bool isMirrored)
    : alpha(TrackUtils::GetAlphaInTrack(driver)),
      alphaPerUnit(Track::DistancewToAlpha(isMirrored ? -1 : 1)),
      right(RightOf(driver.Position(), 0)) {}

RoadView::Place RoadView::PlaceOf(const Transform& object) const {
    // Wraps the gap to the shorter way round: from 0.95 to 0.05 is -0.9, plus a half wraps to 0.6,
    // less a half gives 0.1 of a lap.
    const float ahead = (Repeat(TrackUtils::GetAlphaInTrack(object) - alpha + 0.5f, 1) - 0.5f) / alphaPerUnit;
    return {ahead, RightOf(object.Position(), ahead)};
}

Vec3 RoadView::Middle(float ahead) const {
    return Track::WorldPositionAtAlpha(AlphaAt(ahead));
}

float RoadView::HalfWidth(float ahead) const {
    return Distance(Track::Instance()->TrackLayer().PointAt(0, AlphaAt(ahead)), Middle(ahead));
}

Vec3 RoadView::Direction(float ahead) const {
    // Flipped on a mirrored track, so that right, which comes from this by a cross product, flips
    // too.
    return Normalized(Flattened(Track::WorldPoseAtAlpha(AlphaAt(ahead)).rotation * kForward)) * Sign(alphaPerUnit);
}

float RoadView::RightOf(Vec3 position, float ahead) const {
    return Dot(position - Middle(ahead), Cross(kUp, Direction(ahead)));
}

}  // namespace ZurazUdez::Drive
