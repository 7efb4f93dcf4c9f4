// A curve of segments that are laid end to end, and the iterator that walks it by distance.
#pragma once

#include <vector>

#include "engine/Vocabulary.h"
#include "engine/scene/Transform.h"

namespace ZurazUdez::Spline {

class BaseSpline {
public:
    enum class SplineWrapMode { Once, Loop };
    enum class SplinePointType { Corner, Smooth, Bezier, BezierCorner };
    enum class SplineSegmentType { Linear, Curve };
    // Without one, equal steps of distance are equal steps of a segment's parameter.
    enum class SplineReparamType { None, Simple };

    // It must not outlive its spline.
    class SplineIterator {
    public:
        SplineIterator(const BaseSpline& spline, bool reverse, int startIndex, int endIndex);

        void SetToStart();
        void SetToEnd();
        void Reset() { m_reverse ? SetToEnd() : SetToStart(); }
        void SetOffset(float distance);
        void SetOffsetPercent(float fraction) { SetOffset(fraction * m_spline->Length()); }
        Vec3 GetPosition() const;
        Vec3 GetTangent() const;

        // When set, positions and tangents are taken out of its space.
        Ref<Transform> m_transform;

    private:
        const BaseSpline* m_spline;
        int m_segidx = 0, m_startidx, m_endidx;
        bool m_reverse;
        float m_segpos = 0;
    };

    virtual ~BaseSpline() = default;

    SplineWrapMode WrapMode() const { return m_wrapmode; }
    float Length() const { return m_length; }
    // Changes whenever the segments do.
    int BuildNum() const { return m_buildnum; }

    virtual int GetSegmentCount() const = 0;
    virtual float GetSegmentLength(int segment) const = 0;
    virtual float GetSegmentStartLength(int segment) const = 0;
    // The last one for a distance at or beyond the end.
    virtual int FindSegment(float offset) const = 0;
    virtual Vec3 GetDrawPosition(int segment, float t) const = 0;
    // `segpos` is the distance into the segment.
    virtual Vec3 GetPosition(int segment, float segpos) const = 0;
    virtual Vec3 GetTangent(int segment, float segpos) const = 0;

    SplineIterator GetIterator() const { return {*this, false, 0, GetSegmentCount()}; }
    // A polyline with `divs` lines to each segment.
    std::vector<Vec3> GenerateDrawPoints(int divs) const;

protected:
    SplineWrapMode m_wrapmode = SplineWrapMode::Once;
    float m_length = 0;
    int m_stepcount = 8;
    SplineReparamType m_reparam = SplineReparamType::None;
    int m_buildnum = 0;
};

namespace SplineUtil {
float WrapPosition(BaseSpline::SplineWrapMode mode, float position, float length);
}

}  // namespace ZurazUdez::Spline
