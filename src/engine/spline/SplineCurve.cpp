/*
 * Evaluates a Catmull-Rom spline and converts between two names for a place: the parameter, which
 * counts knots, and the alpha, a share of the length. The constructor walks the curve once to fill
 * a table of distances; ParameterAt searches it by distance, and AlphaAt indexes it by parameter.
 * PieceAt underlies the rest: it picks a segment and yields the polynomial that gives position,
 * twist and direction. The nearest-point search works in parameters and converts to an alpha only
 * at its end.
 */
#include "engine/spline/SplineCurve.h"

#include <numeric>
#include <stdexcept>

namespace Engine {

namespace {
// The straight chords that stand for each segment in the distance table. More of them follow the
// curve more closely, at the cost of a longer table.
constexpr int kStepsPerSegment = 8;
}

// One Catmull-Rom segment as a polynomial over position (xyz) and twist (w), and a place on it.
struct SplineCurve::Piece {
    // Twist is interpolated as a plain number like the coordinates, so from 350 to 0 it unwinds
    // through the degrees between and does not take the short way round.
    Vec4 a, b, c, d;
    float t;

    Vec4 Value() const { return a + t * (b + t * (c + t * d)); }
    Vec3 Velocity() const { return b + t * (2.f * c + 3 * t * d); }
};

SplineCurve::SplineCurve(std::vector<Knot> knotList, bool isClosed) : knots(std::move(knotList)), closed(isClosed) {
    if (knots.size() < 2) throw std::invalid_argument("A spline needs two knots at least");
    Vec3 previous = knots.front().position;
    distances.push_back(0);
    for (int step = 1; step <= SegmentCount() * kStepsPerSegment; ++step) {
        // The last step lands on the end of the curve: an open one uses its last segment at t = 1,
        // a closed one wraps to its first knot.
        const Vec3 point = PieceAt(static_cast<float>(step) / kStepsPerSegment).Value();
        distances.push_back(distances.back() + Distance(previous, point));
        previous = point;
    }
    byX.resize(knots.size());
    std::iota(byX.begin(), byX.end(), 0);
    std::ranges::sort(byX, {}, [&](int index) { return knots[index].position.x; });
}

SplineCurve::Piece SplineCurve::PieceAt(float parameter) const {
    const int count = static_cast<int>(knots.size());
    // An open curve extends its end segments: -0.5 is segment 0 at t = -0.5. NearestAlpha needs
    // this when it looks beyond an end knot.
    const int segment = closed ? FloorToInt(parameter) : std::clamp(FloorToInt(parameter), 0, SegmentCount() - 1);
    const auto knot = [&](int index) {
        const Knot& found = knots[closed ? Wrap(index, count) : std::clamp(index, 0, count - 1)];
        return Vec4(found.position, found.twist);
    };
    const Vec4 from = knot(segment), to = knot(segment + 1);
    // An end of an open curve has no knot beyond it, so the chord serves as its slope. With two
    // knots both slopes are the chord, the square and cubic terms cancel, and the curve is a
    // straight line.
    const Vec4 leaving = !closed && segment == 0 ? to - from : (to - knot(segment - 1)) * 0.5f;
    const Vec4 arriving = !closed && segment == count - 2 ? to - from : (knot(segment + 2) - from) * 0.5f;
    return {from, leaving, 3.f * (to - from) - 2.f * leaving - arriving, 2.f * (from - to) + leaving + arriving,
            parameter - static_cast<float>(segment)};
}

float SplineCurve::ParameterAt(float alpha) const {
    const float distance = Wrapped(alpha) * Length();
    // Leaving the last entry out of the search means that next is always an entry, even at the
    // full length. With distances 0, 1, 3 and more, a distance of 2 finds the 3: step 1 and a
    // half, so parameter 1.5 / 8.
    const auto next = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance);
    const auto step = static_cast<float>(next - distances.begin() - 1);
    return (step + InverseLerp(*(next - 1), *next, distance)) / kStepsPerSegment;
}

float SplineCurve::AlphaAt(float parameter) const {
    const float steps = Wrapped(parameter / static_cast<float>(SegmentCount())) * (distances.size() - 1);
    // At the very end steps equals the last index, which has no successor; the clamp reads it as
    // the whole of the last step instead.
    const int step = std::min(FloorToInt(steps), static_cast<int>(distances.size()) - 2);
    return InverseLerp(0, Length(), Lerp(distances[step], distances[step + 1], steps - static_cast<float>(step)));
}

SplineCurve::Knot SplineCurve::At(float alpha, Pace pace) const {
    const Vec4 value = PieceAt(pace == Pace::Even ? ParameterAt(alpha) : Wrapped(alpha) * SegmentCount()).Value();
    return {value, value.w};
}

Quat SplineCurve::RotationAt(float alpha) const {
    const Piece piece = PieceAt(ParameterAt(alpha));
    return LookRotation(piece.Velocity()) * AngleAxis(piece.Value().w, kForward);
}

float SplineCurve::NearestAlpha(Vec3 point, int refinements) const {
    // The first of the nearest knots. Outwards from the point's x, until the gap in x alone is farther than the
    // nearest so far: a squared distance is never less than its x term, however it is rounded.
    int nearestIndex = 0;
    float least = kInfinity;
    const auto measure = [&](int index) {
        const Vec3 apart = knots[index].position - point;
        // Ends the scan on this side. An equal gap is still measured, as that knot may tie and win
        // by its lower index.
        if (apart.x * apart.x > least) return false;
        const float distance = LengthSquared(apart);
        if (distance < least || (distance == least && index < nearestIndex)) {
            least = distance;
            nearestIndex = index;
        }
        return true;
    };
    const auto middle = std::ranges::lower_bound(byX, point.x, {}, [&](int index) { return knots[index].position.x; });
    for (auto after = middle; after != byX.end() && measure(*after); ++after) continue;
    // The scan above began at middle itself, so this one steps back before it measures.
    for (auto before = middle; before != byX.begin() && measure(*--before);) continue;
    const auto nearest = static_cast<float>(nearestIndex);

    // Negative before the nearest point and positive after it.
    const auto receding = [&](float parameter) {
        const Piece piece = PieceAt(parameter);
        return Dot(Vec3(piece.Value()) - point, piece.Velocity());
    };
    // Starts two knots wide and halves each time: three refinements leave a quarter of a knot.
    float low = nearest - 1, high = nearest + 1;
    for (int i = 0; i < refinements; ++i) {
        const float middle = (low + high) / 2;
        (receding(middle) < 0 ? low : high) = middle;
    }
    // A straight line between the two end values places the zero within what is left. AlphaAt then
    // brings a parameter beyond the ends back, round the loop or clamped.
    return AlphaAt(Lerp(low, high, InverseLerp(receding(low), receding(high), 0)));
}

}  // namespace Engine
