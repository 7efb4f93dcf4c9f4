/*
 * Walks a spline by distance, whatever kind of curve lies beneath. SetOffset wraps a distance,
 * finds its segment and keeps the rest as the position within it; GetPosition and GetTangent then
 * ask the spline with that pair.
 */
#include "race/track/bezier/BaseSpline.h"

namespace ZurazUdez::Spline {

float SplineUtil::WrapPosition(BaseSpline::SplineWrapMode mode, float position, float length) {
    if (mode == BaseSpline::SplineWrapMode::Once || length <= 0) return std::clamp(position, 0.f, length);
    // On a loop of 100, -30 becomes 70 and 250 becomes 50. Exactly -100 gives 100, so the result
    // can equal the length.
    if (position < 0) return position + (std::trunc(-position / length) + 1) * length;
    return position - std::trunc(position / length) * length;
}

std::vector<Vec3> BaseSpline::GenerateDrawPoints(int divs) const {
    if (GetSegmentCount() == 0) return {};
    std::vector<Vec3> points{GetDrawPosition(0, 0)};
    for (int segment = 0; segment < GetSegmentCount(); ++segment) {
        // Starts at 1 because each segment begins where the last one ended: three segments with
        // four lines each make 13 points.
        for (int k = 1; k <= divs; ++k) points.push_back(GetDrawPosition(segment, static_cast<float>(k) / divs));
    }
    return points;
}

BaseSpline::SplineIterator::SplineIterator(const BaseSpline& spline, bool reverse, int startIndex, int endIndex)
    : m_spline(&spline),
      m_startidx(std::min(startIndex, endIndex)),
      m_endidx(std::max(startIndex, endIndex)),
      m_reverse(reverse) {
    Reset();
}

void BaseSpline::SplineIterator::SetToStart() {
    m_segidx = m_startidx;
    m_segpos = 0;
}

void BaseSpline::SplineIterator::SetToEnd() {
    // The end index is exclusive, so the last segment walked is the one before it.
    m_segidx = m_endidx - 1;
    m_segpos = m_spline->GetSegmentLength(m_segidx);
}

// Counts from the start of the whole spline, regardless of the iterator's range and direction.
void BaseSpline::SplineIterator::SetOffset(float distance) {
    const float position = SplineUtil::WrapPosition(m_spline->WrapMode(), distance, m_spline->Length());
    m_segidx = m_spline->FindSegment(position);
    m_segpos = position - m_spline->GetSegmentStartLength(m_segidx);
}

Vec3 BaseSpline::SplineIterator::GetPosition() const {
    const Vec3 position = m_spline->GetPosition(m_segidx, m_segpos);
    return m_transform ? m_transform->TransformPoint(position) : position;
}

Vec3 BaseSpline::SplineIterator::GetTangent() const {
    const Vec3 tangent = m_spline->GetTangent(m_segidx, m_segpos);
    // A direction is only rotated; moving it along with the transform would spoil it.
    return m_transform ? m_transform->LocalRotation() * tangent : tangent;
}

}  // namespace ZurazUdez::Spline
