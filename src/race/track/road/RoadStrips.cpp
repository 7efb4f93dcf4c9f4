/*
 * Builds meshes as bands between pairs of rails that run along the road. BandsOf chooses the lines
 * that bound a strip, Rail turns each line into one point per cut, and AddBand joins two such
 * rails, which therefore match in length. Walls and verge sheets skip the lines and take their
 * rails straight from the road's stations.
 */
#include "race/track/road/RoadStrips.h"

#include "engine/spline/Band.h"

namespace ZurazUdez {

namespace {

// Where the bank changes, a quad is twisted; narrow ones stay close to the true surface.
constexpr int kLanes = 4;
constexpr float kEdgeLight = 0.93f, kBarrierLight = 0.8f;
constexpr float kWallBelow = 4, kWallAbove = 30;
constexpr float kHubHeight = 1, kKartHalfWidth = 1.6f;

// A line along the road, `edges` half widths plus `beyond` units from the middle, but within the barriers.
struct Line {
    float edges, beyond;
    float u, light;
};

std::vector<RailPoint> Rail(const Road& road, std::span<const float> cuts, Line line, const Coat& coat) {
    std::vector<RailPoint> rail;
    for (const float distance : cuts) {
        const RoadStation station = road.At(distance);
        // A barrier nearer than the line pulls the line in: with an edge of 16, 10 units beyond it
        // and a barrier at 22, the point lies at 22 and not at 26.
        const float across = std::clamp(line.edges * station.edge + line.beyond, -station.barrier, station.barrier);
        const Vec2 uv{line.u * coat.across, -RepeatsAlong(road, coat, distance)};
        rail.push_back({station.At(across), uv, coat.color.Shaded(line.light)});
    }
    return rail;
}

// Each from its left line to its right one.
std::vector<std::pair<Line, Line>> BandsOf(RoadStrip strip) {
    std::vector<std::pair<Line, Line>> bands;
    if (strip == RoadStrip::Lanes) {
        // With four lanes the lines lie at -1, -0.5, 0, 0.5 and 1 half widths, and just the first
        // and last are darkened.
        const auto line = [](int i) {
            const float share = static_cast<float>(i) / kLanes;
            return Line{2 * share - 1, 0, share, i % kLanes == 0 ? kEdgeLight : 1};
        };
        for (int i = 0; i < kLanes; ++i) bands.emplace_back(line(i), line(i + 1));
        return bands;
    }
    const bool kerbs = strip == RoadStrip::Kerbs;
    const Line inner{1, kerbs ? 0 : Road::kKerbWidth, 0, 1};
    const Line outer{1, Road::kKerbWidth + (kerbs ? 0 : Road::kVergeWidth), 1, kerbs ? 1 : kBarrierLight};
    const auto mirrored = [](Line line) { return Line{-line.edges, -line.beyond, line.u, line.light}; };
    // Mirroring puts the outer line on the left, so the left band starts with it; u stays 0 on the
    // side nearest the lanes in both bands.
    return {{mirrored(outer), mirrored(inner)}, {inner, outer}};
}

}  // namespace

float RepeatsAlong(const Road& road, const Coat& coat, float distance) {
    // A lap of 1000 with a coat 30 long takes 33 repeats, each stretched to about 30.3. A very
    // short lap still gets one repeat, not none.
    return distance / road.Length() * std::max(1.f, std::round(road.Length() / coat.length));
}

void AddRoadStrip(Mesh& mesh, const Road& road, std::span<const float> cuts, RoadStrip strip, const Coat& coat) {
    for (const auto& [left, right] : BandsOf(strip)) {
        AddBand(mesh, Rail(road, cuts, left, coat), Rail(road, cuts, right, coat), coat.GetFinish());
    }
}

Mesh RoadSurface(const Road& road) {
    Mesh mesh;
    for (const RoadStrip strip : EnumValues<RoadStrip>()) AddRoadStrip(mesh, road, road.Cuts(), strip);
    // AddRoadStrip leaves this call to its caller, so it comes once, after the last strip.
    mesh.Changed();
    return mesh;
}

Mesh RoadWalls(const Road& road) {
    Mesh mesh;
    for (const float side : {-1.f, 1.f}) {
        std::vector<RailPoint> feet, tops;
        for (const float distance : road.Cuts()) {
            const RoadStation station = road.At(distance);
            feet.push_back({station.At(side * station.barrier) - kUp * kWallBelow});
            tops.push_back({station.At(side * station.barrier) + kUp * kWallAbove});
        }
        // The left wall mirrors the right one, which would turn its faces round; swapping its
        // rails makes both face the same way as seen from the road.
        side > 0 ? AddBand(mesh, feet, tops) : AddBand(mesh, tops, feet);
    }
    mesh.Changed();
    return mesh;
}

Mesh VergeSheet(const Road& road, float from, float to, float side) {
    constexpr int kSteps = 6;
    std::vector<RailPoint> inner, outer;
    for (int i = 0; i <= kSteps; ++i) {
        const RoadStation station = road.At(Lerp(from, to, static_cast<float>(i) / kSteps));
        const float start = station.edge + Road::kKerbWidth + kKartHalfWidth;
        inner.push_back({station.At(side * start) + kUp * kHubHeight});
        outer.push_back({station.At(side * (start + Road::kVergeWidth)) + kUp * kHubHeight});
    }
    Mesh mesh;
    AddBand(mesh, inner, outer);
    mesh.Changed();
    return mesh;
}

}  // namespace ZurazUdez
