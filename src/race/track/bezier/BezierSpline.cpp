/*
 * Turns content points into cubic segments that can be sampled by distance. After loading,
 * PrepareSegments asks WithHandles for each point's control points and measures every segment in
 * small steps. Queries by distance then go from FindSegment through ParameterAt to the static
 * curve formulas. The segments are derived data, so a change to the points, wrap mode or step
 * count needs PrepareSegments again.
 */
#include "race/track/bezier/BezierSpline.h"

namespace ZurazUdez::Spline {

void BezierSplinePoint::Describe(Schema<BezierSplinePoint>& schema) {
    schema.Required("m_point", &BezierSplinePoint::m_point)
        .Field("m_prevctrl", &BezierSplinePoint::m_prevctrl)
        .Field("m_nextctrl", &BezierSplinePoint::m_nextctrl)
        .Field("m_type", &BezierSplinePoint::m_type);
}

void BezierSpline::Describe(Schema<BezierSpline>& schema) {
    schema.Field("m_wrapmode", &BezierSpline::m_wrapmode)
        .Field("m_stepcount", &BezierSpline::m_stepcount)
        .Field("m_reparam", &BezierSpline::m_reparam)
        .Required("m_points", &BezierSpline::m_points)
        .AfterLoad(&BezierSpline::PrepareSegments);
}

// Works on a copy, so the loaded points keep their own values.
BezierSplinePoint BezierSpline::WithHandles(int index) const {
    const int count = static_cast<int>(m_points.size());
    const auto at = [&](int i) {
        // An open spline has no neighbour beyond its ends, so an end point stands in for its own.
        return m_points[m_wrapmode == SplineWrapMode::Loop ? Wrap(i, count) : std::clamp(i, 0, count - 1)];
    };
    BezierSplinePoint point = at(index);
    switch (point.m_type) {
        case SplinePointType::Corner: point.m_nextctrl = point.m_point; break;
        case SplinePointType::Smooth:
            // A sixth of the way between the neighbours, as in a Catmull-Rom curve. With
            // neighbours at 0 and 12 and the point at 6, the handles lie at 8 and, mirrored below,
            // at 4.
            point.m_nextctrl = point.m_point + (at(index + 1).m_point - at(index - 1).m_point) / 6.f;
            break;
        case SplinePointType::Bezier: break;
        case SplinePointType::BezierCorner: return point;
    }
    // For a Corner this gives the point itself, as its next handle already lies there.
    point.m_prevctrl = 2.f * point.m_point - point.m_nextctrl;
    return point;
}

void BezierSpline::PrepareSegments() {
    if (m_points.size() < 2 || m_stepcount < 1) throw ContentError("a spline needs two points and one step at least");
    m_segments.clear();
    m_length = 0;
    // A loop has one more segment, from the last point back to the first: four points make four
    // segments, or three when open.
    const int count = static_cast<int>(m_points.size()) - (m_wrapmode == SplineWrapMode::Loop ? 0 : 1);
    for (int i = 0; i < count; ++i) {
        const BezierSplinePoint from = WithHandles(i), to = WithHandles(i + 1);
        BezierSplineSegment& segment = m_segments.emplace_back();
        segment.m_startpos = from.m_point;
        segment.m_startctrl = from.m_nextctrl;
        segment.m_endctrl = to.m_prevctrl;
        segment.m_endpos = to.m_point;
        const bool straight = from.m_type == SplinePointType::Corner && to.m_type == SplinePointType::Corner;
        segment.m_type = straight ? SplineSegmentType::Linear : SplineSegmentType::Curve;

        Vec3 previous = segment.m_startpos;
        for (int step = 0; step <= m_stepcount; ++step) {
            segment.m_params.push_back(static_cast<float>(step) / m_stepcount);
            const Vec3 point = GetPosition(segment, segment.m_params.back());
            // The length is the sum of straight chords, so more steps bring it closer to the true
            // curve. Step 0 adds nothing, as it starts from the same point.
            segment.m_length += Distance(std::exchange(previous, point), point);
            segment.m_precomps.push_back(segment.m_length);
        }
        // Running lengths become shares of the whole: 0, 2, 5, 10 turn into 0, 0.2, 0.5, 1. This
        // has to wait until the segment's full length is known.
        for (float& share : segment.m_precomps) share = InverseLerp(0, segment.m_length, share);
        segment.m_startlen = m_length;
        segment.m_endlen = m_length += segment.m_length;
    }
    ++m_buildnum;
}

Vec3 BezierSpline::GetPosition(const BezierSplineSegment& segment, float t) {
    if (segment.m_type == SplineSegmentType::Linear) return LerpUnclamped(segment.m_startpos, segment.m_endpos, t);
    const float s = 1 - t;
    return s * s * s * segment.m_startpos + 3 * s * s * t * segment.m_startctrl + 3 * s * t * t * segment.m_endctrl +
           t * t * t * segment.m_endpos;
}

// The derivative by the curve parameter, not a unit vector. At a Corner on a curved segment the
// handle lies on the point, so the result there is zero.
Vec3 BezierSpline::GetTangent(const BezierSplineSegment& segment, float t) {
    if (segment.m_type == SplineSegmentType::Linear) return segment.m_endpos - segment.m_startpos;
    const float s = 1 - t;
    return -3 * s * s * segment.m_startpos + (3 * s * s - 6 * s * t) * segment.m_startctrl +
           (6 * s * t - 3 * t * t) * segment.m_endctrl + 3 * t * t * segment.m_endpos;
}

float BezierSpline::GetReparam(const BezierSplineSegment& segment, float u) const {
    if (u <= 0 || u >= 1) return Clamp01(u);
    if (m_reparam != SplineReparamType::Simple) return 0;
    const auto& shares = segment.m_precomps;
    // Leaving the first and last shares out of the search keeps both `next - 1` and `next` in
    // range. With shares 0, 0.2, 0.5, 1 and u = 0.35, `next` is 2; halfway between the parameters
    // 1/3 and 2/3 gives 0.5.
    const size_t next = std::upper_bound(shares.begin() + 1, shares.end() - 1, u) - shares.begin();
    return Lerp(segment.m_params[next - 1], segment.m_params[next], InverseLerp(shares[next - 1], shares[next], u));
}

float BezierSpline::ParameterAt(const BezierSplineSegment& segment, float segpos) const {
    // A segment whose points coincide has no length to divide by.
    const float u = segment.m_length > 0 ? segpos / segment.m_length : 0;
    return m_reparam == SplineReparamType::None ? u : GetReparam(segment, u);
}

int BezierSpline::FindSegment(float offset) const {
    const auto holds = [&](const BezierSplineSegment& each) {
        // A joint belongs to the segment that starts there: with lengths 10 and 5, offset 10 is in
        // segment 1. Offset 15 is in neither, and the limit below turns that into the last
        // segment.
        return each.m_startlen <= offset && offset < each.m_endlen;
    };
    return std::min(static_cast<int>(std::ranges::find_if(m_segments, holds) - m_segments.begin()),
                    GetSegmentCount() - 1);
}

Vec3 BezierSpline::GetPosition(int segment, float segpos) const {
    return GetPosition(m_segments.at(segment), ParameterAt(m_segments.at(segment), segpos));
}

Vec3 BezierSpline::GetTangent(int segment, float segpos) const {
    return GetTangent(m_segments.at(segment), ParameterAt(m_segments.at(segment), segpos));
}

}  // namespace ZurazUdez::Spline
