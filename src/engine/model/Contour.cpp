/*
 * Turns contours into samples, edge points with normals, and convex polygons. Contour::Sampled
 * refines the points, WithNormals or ToPolygon takes the samples from there, and Triangulate and
 * ConvexPieces cut a polygon up. Those two need the points in the order Outline::Sampled gives,
 * counter-clockwise, because an ear must have a positive SideOf. StrokePieces gives a line its
 * width from each point's z.
 */
#include "engine/model/Contour.h"

#include <numeric>

namespace Engine {

namespace {

constexpr float kCornerDegrees = 32;
constexpr int kMostStepsInASpan = 8;

Vec4 Hermite(Vec4 from, Vec4 leaving, Vec4 to, Vec4 arriving, float t) {
    const float u = 1 - t;
    return u * u * ((1 + 2 * t) * from + t * leaving) + t * t * ((1 + 2 * u) * to - u * arriving);
}

// The slope at `at` for a span of the given length: it shrinks with the span, so uneven points do not overshoot.
Vec4 Tangent(Vec4 before, Vec4 at, Vec4 after, float spanLength) {
    // At the end of an open line the missing neighbour equals `at`, and the slope is then the
    // chord itself.
    return (after - before) * (spanLength / (Distance(before, at) + Distance(at, after)));
}

Vec2 RightOf(Vec2 from, Vec2 to) {
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

bool IsEar(const Polygon& polygon, std::span<const int> remaining, std::array<int, 3> ear) {
    const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
    // A flat or inward corner is no ear, nor is one with another point inside it or on its border.
    // Points equal to its corners are passed over, since `remaining` holds the corners too.
    return SideOf(a, b, c) > 0 && std::ranges::none_of(remaining, [&](int index) {
               const Vec2 p = polygon[index];
               return p != a && p != b && p != c && SideOf(a, b, p) >= 0 && SideOf(b, c, p) >= 0 &&
                      SideOf(c, a, p) >= 0;
           });
}

}  // namespace

std::vector<Contour::Sample> Contour::Sampled(float tolerance) const {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) { return points[closed ? Wrap(i, count) : std::clamp(i, 0, count - 1)]; };
    std::vector<Sample> samples;
    for (int i = 0; i < count; ++i) {
        const Vec4 before = at(i - 1), from = at(i), to = at(i + 1), after = at(i + 2);
        // Of a run of equal points the last is kept. An open line's last point equals its clamped
        // neighbour but must stay.
        if (from == to && (closed || i + 1 < count)) continue;
        const bool bendsSharply = !smooth && Angle(from - before, to - from) > kCornerDegrees;
        // Repeating a point makes a corner in a smooth contour, as the tangents on both sides then
        // follow their own chords. An open line's first point is marked as one too.
        samples.push_back({from, from == before || bendsSharply});
        if (!smooth || from == to) continue;

        const float length = Distance(from, to);
        const Vec4 leaving = Tangent(before, from, to, length), arriving = Tangent(from, to, after, length);
        const Vec4 chord = to - from;
        // Halfway along the span, each tangent's departure from the chord moves the curve by an
        // eighth of it.
        const float sag = (Length(leaving - chord) + Length(arriving - chord)) / 8;
        // Sag falls with the square of the steps: at 8 times the tolerance, sqrt(8) = 2.83 rounds
        // up to 3 steps. A straight span gets no extra samples.
        const int steps = std::min(CeilToInt(std::sqrt(sag / tolerance)), kMostStepsInASpan);
        for (int step = 1; step < steps; ++step) {
            samples.push_back({Hermite(from, leaving, to, arriving, static_cast<float>(step) / steps)});
        }
    }
    return samples;
}

std::vector<EdgePoint> WithNormals(std::span<const Contour::Sample> samples, bool closed) {
    const int count = static_cast<int>(samples.size());
    const auto at = [&](int i) { return Vec2(samples[closed ? Wrap(i, count) : std::clamp(i, 0, count - 1)].point); };
    std::vector<EdgePoint> edge;
    for (int i = 0; i < count; ++i) {
        const Vec2 arriving = RightOf(at(i - 1), at(i)), leaving = RightOf(at(i), at(i + 1));
        // A corner becomes two points with a normal each, so the edge can be longer than the
        // samples. An open end has a side on one hand only and stays one point.
        if (samples[i].isCorner && arriving != Vec2(0) && leaving != Vec2(0)) {
            edge.insert(edge.end(), {{at(i), arriving}, {at(i), leaving}});
        } else {
            edge.push_back({at(i), Normalized(arriving + leaving)});
        }
    }
    return edge;
}

std::vector<Contour::Sample> Outline::Sampled(const Fineness& fineness) const {
    if (contour.points.empty()) {
        std::vector<Contour::Sample> ellipse(fineness.Sides(std::max(size.x, size.y) / 2, 6));
        for (size_t i = 0; i < ellipse.size(); ++i) {
            const float angle = 2 * kPi * i / ellipse.size();
            ellipse[i].point = Vec4(Vec2(-std::sin(angle), std::cos(angle)) * size / 2.f, 0, 0);
        }
        return ellipse;
    }
    Contour sized = contour;
    // Sized before sampling, so that the tolerance applies at the final size; z and w are not
    // scaled.
    for (Vec4& point : sized.points) point *= Vec4(size, 1, 1);
    std::vector<Contour::Sample> samples = sized.Sampled(fineness.tolerance);
    float area = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        area += SideOf({}, samples[i].point, samples[(i + 1) % samples.size()].point);
    }
    // A negative sum means the points run the other way, be it as drawn or mirrored by a negative
    // size.
    if (area < 0) std::ranges::reverse(samples);
    return samples;
}

Polygon ToPolygon(std::span<const Contour::Sample> samples) {
    Polygon polygon;
    for (const Contour::Sample& sample : samples) polygon.emplace_back(sample.point);
    return polygon;
}

std::vector<std::array<int, 3>> Triangulate(const Polygon& polygon) {
    std::vector<int> remaining(polygon.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // Cuts off ears until two points are left. A whole round without an ear ends the loop, so a
    // polygon that crosses itself cannot keep it running. A square 0 1 2 3 gives (3, 0, 1), then
    // (1, 2, 3).
    for (int i = 0, misses = 0, count = static_cast<int>(polygon.size()); count >= 3 && misses < count; ++i) {
        i %= count;
        const std::array ear{remaining[Wrap(i - 1, count)], remaining[i], remaining[Wrap(i + 1, count)]};
        if (!IsEar(polygon, remaining, ear)) {
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        remaining.erase(remaining.begin() + i);
        --count;
        misses = 0;
    }
    return triangles;
}

std::vector<Polygon> ConvexPieces(const Polygon& polygon) {
    const size_t count = polygon.size();
    bool isConvex = true;
    for (size_t i = 0; i < count; ++i) {
        isConvex &= SideOf(polygon[i], polygon[(i + 1) % count], polygon[(i + 2) % count]) >= 0;
    }
    if (isConvex) return {polygon};
    std::vector<Polygon> pieces;
    for (const auto& [a, b, c] : Triangulate(polygon)) pieces.push_back({polygon[a], polygon[b], polygon[c]});
    return pieces;
}

std::vector<Polygon> StrokePieces(const Contour& line, const Fineness& fineness) {
    std::vector<Contour::Sample> samples = line.Sampled(fineness.tolerance);
    // A corner would add a second edge point, and `reach` pairs edge[i] with samples[i].
    for (Contour::Sample& sample : samples) sample.isCorner = false;
    const std::vector<EdgePoint> edge = WithNormals(samples, line.closed);
    const auto reach = [&](size_t i) { return edge[i].normal * samples[i].point.z / 2.f; };

    std::vector<Polygon> pieces;
    for (size_t i = 0; i + (line.closed ? 0 : 1) < edge.size(); ++i) {
        const size_t next = (i + 1) % edge.size();
        const Vec2 from = edge[i].position, to = edge[next].position;
        pieces.push_back({from + reach(i), to + reach(next), to - reach(next), from - reach(i)});
    }
    if (line.closed) return pieces;
    for (const size_t end : {size_t{0}, edge.size() - 1}) {
        // Turning `side` counter-clockwise must sweep outwards: from the left side at the start,
        // from the right side at the end.
        const Vec2 side = end == 0 ? -reach(end) : reach(end);
        const int steps = fineness.ArcSegments(Length(side), 180);
        if (steps < 3) continue;
        Polygon& cap = pieces.emplace_back();
        for (int step = 0; step <= steps; ++step) {
            const float angle = kPi * step / steps;
            cap.push_back(edge[end].position + side * std::cos(angle) + Vec2(-side.y, side.x) * std::sin(angle));
        }
    }
    return pieces;
}

}  // namespace Engine
