/*
 * Works out a road in stages. LayLegs joins the corners into a flat loop of straights and arcs;
 * the constructor samples that loop at even steps, adds eased heights and banks, and makes the
 * spline from them. Bends and bridges are then expressed in the spline's length, and PlaceCuts
 * comes last because it needs both the spline and the bridges.
 */
#include "race/track/road/Road.h"

#include <fmt/format.h>

namespace ZurazUdez {

namespace {

constexpr float kKnotSpacing = 8;
constexpr int kBankEasing = 10;  // passes of smoothing: more of them spread a change over more road
constexpr int kHeightEasing = 24;
constexpr float kVergeTaper = 24;  // the verge narrows to nothing over this distance before a bridge
constexpr float kLongestCut = 22;
constexpr float kSharpestCut = 7;  // degrees of turn, climb and roll together

// A corner's arc, and the straight that leads to it.
struct Leg {
    Vec3 straightStart, heading;
    RoadBend bend;
    float start = 0;

    // One formula serves straight and arc. Before the bend its share is 0 and the two pivot terms
    // cancel out, which relies on InverseLerp staying within 0 and 1. In the bend the entry point
    // stands still and the arm from the pivot turns: halfway through 90 degrees it has turned by
    // 45.
    Vec3 At(float distance) const {
        const Vec3 entry = straightStart + heading * (std::min(distance, bend.start) - start);
        const Vec3 toPivot = Cross(kUp, heading) * Sign(bend.turn) * bend.radius;
        return entry + toPivot - AngleAxis(bend.turn * InverseLerp(bend.start, bend.end, distance), kUp) * toPivot;
    }
};

std::vector<Leg> LayLegs(const std::vector<RoadCorner>& corners) {
    const int count = static_cast<int>(corners.size());
    // Wrapping the index makes the last corner the neighbour of the first.
    const auto point = [&](int i) { return Vec3(corners[Wrap(i, count)].at.x, 0, corners[Wrap(i, count)].at.y); };
    const auto heading = [&](int i) { return Normalized(point(i) - point(i - 1)); };
    const auto turn = [&](int i) { return SignedAngle(heading(i), heading(i + 1), kUp); };
    // How far from the corner its arc touches the two straights: a radius of 20 and a turn of 90
    // degrees give 20 * tan(45) = 20.
    const auto reach = [&](int i) {
        return corners[Wrap(i, count)].radius * std::tan(ToRadians(std::abs(turn(i))) / 2);
    };

    std::vector<Leg> legs;
    float distance = 0;
    for (int i = 0; i < count; ++i) {
        const float straight = Distance(point(i - 1), point(i)) - reach(i - 1) - reach(i);
        // An overlap of up to half a knot spacing, 4 units, is let pass. Corners 38 apart that
        // each reach 20 leave -2 and are accepted; at 35 apart they leave -5 and throw.
        if (straight < -kKnotSpacing / 2) {
            throw std::invalid_argument(fmt::format("corner {} is too close to the one before it", i + 1));
        }
        const float arc = corners[i].radius * ToRadians(std::abs(turn(i)));
        legs.push_back({.straightStart = point(i - 1) + heading(i) * reach(i - 1),
                        .heading = heading(i),
                        .bend = {distance + straight, distance + straight + arc, corners[i].radius, turn(i)},
                        .start = distance});
        distance += straight + arc;
    }
    return legs;
}

void Ease(std::vector<float>& loop, int passes) {
    const int count = static_cast<int>(loop.size());
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass reads the values of the one before, so the result does not lean in the
        // direction of the loop. One pass turns 0, 0, 3, 0, 0 into 0, 1, 1, 1, 0.
        const std::vector<float> old = loop;
        for (int i = 0; i < count; ++i) loop[i] = (old[Wrap(i - 1, count)] + old[i] + old[Wrap(i + 1, count)]) / 3;
    }
}

}  // namespace

Road::Road(const TrackLayout& layout) {
    const std::vector<RoadCorner>& corners = layout.corners;
    if (corners.size() < 3) throw std::invalid_argument("a road needs three corners at least");
    const std::vector<Leg> legs = LayLegs(corners);
    const float planLength = legs.back().bend.end;
    // The plan is measured from the end of the last bend, and the start line lies in the middle of
    // the straight that follows.
    const float startLine = legs.front().bend.start / 2;

    // Heights and widths run from the middle of one bend to the middle of the next.
    const auto between = [&](float distance, float RoadCorner::*value) {
        const int count = static_cast<int>(legs.size());
        int next = 0;
        while (next < count && legs[next].bend.Middle() < distance) ++next;
        // Beyond the first or last middle, the neighbour is taken from the lap before or after. On
        // a lap of 1000 with middles at 900 and 100, a distance of 50 lies between -100 and 100,
        // and so takes 0.75 of the first corner's value.
        const float from = next == 0 ? legs.back().bend.Middle() - planLength : legs[next - 1].bend.Middle();
        const float to = next == count ? legs.front().bend.Middle() + planLength : legs[next].bend.Middle();
        return Lerp(corners[Wrap(next - 1, count)].*value, corners[next % count].*value,
                    InverseLerp(from, to, distance));
    };

    // The spacing gives way so that a whole number of knots fits: a plan of 1001 gets 125 knots,
    // 8.008 apart.
    const int knotCount = RoundToInt(planLength / kKnotSpacing);
    std::vector<Vec3> plan;
    std::vector<float> heights, banks;
    for (int i = 0; i < knotCount; ++i) {
        // Knot 0 falls on the start line, which makes that the zero of all distances on the
        // finished road.
        const float distance = Repeat(startLine + planLength * i / knotCount, planLength);
        const auto leg = std::ranges::find_if(legs, [&](const Leg& each) { return distance <= each.bend.end; });
        const float bank = distance < leg->bend.start ? 0 : corners[leg - legs.begin()].bank;
        plan.push_back(leg->At(distance));
        widths.push_back(between(distance, &RoadCorner::width));
        banks.push_back(bank * leg->bend.OutsideSide());
        // A bend banks about its inner barrier, which so stays at the authored height.
        const float lift = (widths.back() / 2 + kKerbWidth + kVergeWidth) * std::sin(ToRadians(bank));
        // With a width of 12 the barrier is 6 + 2 + 5 = 13 from the middle, so a bank of 30
        // degrees lifts the middle by 6.5.
        heights.push_back(between(distance, &RoadCorner::height) + lift);
    }
    // The heights already contain the lift, so this also softens the step where a banked bend
    // begins.
    Ease(heights, kHeightEasing);
    Ease(banks, kBankEasing);

    std::vector<SplineCurve::Knot> knots;
    for (int i = 0; i < knotCount; ++i) knots.push_back({plan[i] + kUp * heights[i], banks[i]});
    path = SplineCurve(std::move(knots), true);

    // Shifts to the start line, then scales, since the spline's length differs from the plan's.
    // With the line at 50, a plan of 1000 and a road of 1020, 150 becomes 102.
    const auto onRoad = [&](float planDistance) { return (planDistance - startLine) * Length() / planLength; };
    for (const Leg& leg : legs) {
        bends.push_back({onRoad(leg.bend.start), onRoad(leg.bend.end), leg.bend.radius, leg.bend.turn});
    }
    // The layout gives bridges as shares of the lap: 0.25 to 0.3 of 1000 becomes 250 to 300.
    for (const Vec2& bridge : layout.bridges) bridges.push_back(bridge * Length());
    PlaceCuts();
}

Curve Road::WidthCurve() const {
    const int count = static_cast<int>(widths.size());
    Curve curve;
    // One key more than there are knots: the last, at 1, repeats the first width and closes the
    // lap.
    for (int i = 0; i <= count; ++i) curve.keys.push_back({static_cast<float>(i) / count, widths[i % count]});
    return curve;
}

float Road::InsideSide() const {
    float turn = 0;
    // Right and left turns cancel, so a few bends the other way do not change the side of a simple
    // loop.
    for (const RoadBend& bend : bends) turn += bend.turn;
    return Sign(turn);
}

RoadStation Road::At(float distance) const {
    const float alpha = path.Wrapped(distance / Length());
    const float knot = alpha * widths.size();
    const size_t before = FloorToInt(knot);
    // With 100 knots a share of 0.255 is 25.5, halfway between knots 25 and 26. After the last
    // knot comes the first.
    const float width = Lerp(widths[before % widths.size()], widths[(before + 1) % widths.size()], knot - before);

    float toBridge = kInfinity;
    for (const Vec2& bridge : bridges) {
        // Negative on a bridge and 0 at its ends, so the verge vanishes there. At 12 units away it
        // has half its width, 2.5.
        toBridge = std::min(toBridge, std::max(bridge.x - alpha * Length(), alpha * Length() - bridge.y));
    }
    const auto heading = [&](float ahead) { return Flattened(path.RotationAt(alpha + ahead / Length()) * kForward); };
    // The cross product of two level unit headings is the sine of the angle between them, close to
    // the angle itself when small. Over the spacing that gives one over the radius: at a radius of
    // 80, about 0.1 / 8 = 0.0125.
    const Vec3 behind = Normalized(heading(-kKnotSpacing / 2)), ahead = Normalized(heading(kKnotSpacing / 2));
    return {.center = path.At(alpha).position,
            .rotation = path.RotationAt(alpha),
            .edge = width / 2,
            .barrier = width / 2 + kKerbWidth + kVergeWidth * Clamp01(toBridge / kVergeTaper),
            .curvature = Cross(behind, ahead).y / kKnotSpacing};
}

bool Road::IsBridge(float distance) const {
    distance = Repeat(distance, Length());
    return std::ranges::any_of(bridges, [&](Vec2 bridge) { return distance >= bridge.x && distance <= bridge.y; });
}

void Road::PlaceCuts() {
    std::vector<float> musts{Length()};
    for (const Vec2& bridge : bridges) {
        // The barrier's line has a corner at each of these places, so a mesh edge must fall there.
        musts.insert(musts.end(), {bridge.x - kVergeTaper, bridge.x, bridge.y, bridge.y + kVergeTaper});
    }
    // The loop below only moves forward from the last cut, so it needs them in rising order.
    std::ranges::sort(musts);

    constexpr float kStep = 1, kShortestCut = 3;
    cuts = {0};
    for (const float must : musts) {
        // Optional cuts keep clear of the next required one, so no sliver is left before it. A
        // straight, level road of 50 without bridges is cut at 0, 22, 44 and 50.
        for (float distance = cuts.back() + kShortestCut; distance < must - kShortestCut; distance += kStep) {
            const Quat from = path.RotationAt(cuts.back() / Length()), to = path.RotationAt(distance / Length());
            // A change of slope or bank shows, and is felt, much sooner than a change of heading.
            const float change = Angle(from * kForward, to * kForward) + 2 * Angle(from * kUp, to * kUp);
            if (distance - cuts.back() >= kLongestCut || change >= kSharpestCut) cuts.push_back(distance);
        }
        cuts.push_back(must);
    }
}

}  // namespace ZurazUdez
