// A chain of cubic Bezier segments. Content gives the points; the segments are prepared from them as it is loaded.
#pragma once

#include "engine/content/Schema.h"
#include "race/track/bezier/BaseSpline.h"

namespace ZurazUdez::Spline {

// A Corner has no handles and a Smooth point takes them from its neighbours. A Bezier point mirrors `m_nextctrl`;
// a BezierCorner uses both as they are.
struct BezierSplinePoint {
    static void Describe(Schema<BezierSplinePoint>& schema);

    Vec3 m_point, m_prevctrl, m_nextctrl;
    BaseSpline::SplinePointType m_type = BaseSpline::SplinePointType::Smooth;
};

struct BezierSplineSegment {
    Vec3 m_startpos, m_endpos, m_startctrl, m_endctrl;
    float m_startlen = 0, m_endlen = 0, m_length = 0;
    BaseSpline::SplineSegmentType m_type = BaseSpline::SplineSegmentType::Curve;
    // Curve parameters, and the shares of the segment's length at which they lie.
    std::vector<float> m_params, m_precomps;
};

class BezierSpline : public BaseSpline {
public:
    static void Describe(Schema<BezierSpline>& schema);

    static Vec3 GetPosition(const BezierSplineSegment& segment, float t);
    static Vec3 GetTangent(const BezierSplineSegment& segment, float t);
    // The curve parameter at a share of the segment's length.
    float GetReparam(const BezierSplineSegment& segment, float u) const;

    int GetSegmentCount() const override { return static_cast<int>(m_segments.size()); }
    float GetSegmentLength(int segment) const override { return m_segments.at(segment).m_length; }
    float GetSegmentStartLength(int segment) const override { return m_segments.at(segment).m_startlen; }
    int FindSegment(float offset) const override;
    Vec3 GetDrawPosition(int segment, float t) const override { return GetPosition(m_segments.at(segment), t); }
    Vec3 GetPosition(int segment, float segpos) const override;
    Vec3 GetTangent(int segment, float segpos) const override;

private:
    void PrepareSegments();
    BezierSplinePoint WithHandles(int index) const;
    float ParameterAt(const BezierSplineSegment& segment, float segpos) const;

    std::vector<BezierSplinePoint> m_points;
    std::vector<BezierSplineSegment> m_segments;
};

}  // namespace ZurazUdez::Spline
