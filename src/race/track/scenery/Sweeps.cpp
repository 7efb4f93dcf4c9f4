#include "race/track/scenery/Sweeps.h"

#include "engine/render/Outline.h"
#include "engine/render/Texture.h"
#include "engine/spline/Band.h"
#include "race/track/road/RoadStrips.h"

namespace ZurazUdez {

namespace {

constexpr float kLeastBend = 1.f / 200;
// Keeps the bottom row of a repeating picture from showing along its top.
constexpr float kPictureMargin = 0.012f;

float PictureRow(float shareOfHeight) {
    return LerpUnclamped(1 - kPictureMargin, kPictureMargin, shareOfHeight);
}

// Sides of a horizon ring to each repeat of its picture: their top edge follows the picture's outline.
constexpr int kColumnsPerRepeat = 24;

// For a cut-out, how high the picture shows in each column, as a share of the rows inside the margins; for any other
// coat, all of it.
std::vector<float> ShowingHeights(const Coat& coat, int columns) {
    if (coat.blend != Blend::Cutout || !coat.texture) return std::vector<float>(columns, 1.f);
    std::vector<float> heights = OpaqueHeights(coat.texture->Pixels(), columns);
    for (float& height : heights) height = Clamp01((height - kPictureMargin) / (1 - 2 * kPictureMargin));
    return heights;
}

// A painted backdrop is neither lit nor fogged.
void AddPaintedBand(SceneryBatch& batch, const std::vector<RailPoint>& from, const std::vector<RailPoint>& to,
                    Coat coat) {
    coat.fog = false;
    Mesh mesh;
    AddBand(mesh, from, to, {.glow = 1});
    batch.AddBackdrop(std::move(mesh), coat);
}

}  // namespace

bool Applies(const RoadRule& rule, const Road& road, float distance, float side) {
    if (rule.along != RoadKind::Any && road.IsBridge(distance) != (rule.along == RoadKind::Bridge)) return false;
    const auto holds = [&](Vec2 range) { return Repeat(distance / road.Length() - range.x, 1) <= range.y - range.x; };
    if (!rule.lap.empty() && std::ranges::none_of(rule.lap, holds)) return false;
    switch (rule.side) {
        case RoadSide::Both: return true;
        case RoadSide::Left: return side < 0;
        case RoadSide::Right: return side > 0;
        case RoadSide::Inside: return side == road.InsideSide();
        case RoadSide::Outside: return side != road.InsideSide();
        case RoadSide::BendOutside: return road.At(distance).curvature * side < -kLeastBend;
    }
    return false;
}

void AddSweep(SceneryBatch& batch, const Road& road, const SweepRule& rule) {
    const auto offset = [&](size_t i, float barrier) {
        return Vec2(rule.points[i][0] - rule.points[i][2] * barrier, rule.points[i][1]);
    };
    const float usualBarrier = road.At(0).barrier;
    std::vector<float> girth{0};
    for (size_t i = 1; i < rule.points.size(); ++i) {
        girth.push_back(girth.back() + Distance(offset(i - 1, usualBarrier), offset(i, usualBarrier)));
    }

    for (const float side : {-1.f, 1.f}) {
        for (const std::vector<float>& run : batch.Runs([&](float at) { return Applies(rule, road, at, side); })) {
            std::vector<std::vector<RailPoint>> rails(rule.points.size());
            for (const float distance : run) {
                const RoadStation station = road.At(distance);
                const Vec3 out = station.Heading() * kRight * side;
                for (size_t i = 0; i < rails.size(); ++i) {
                    const std::vector<float>& point = rule.points[i];
                    // The picture reads from left to right on both sides of the road.
                    const Vec2 uv{-side * RepeatsAlong(road, rule.coat, distance),
                                  PictureRow(girth[i] / girth.back() * rule.coat.across)};
                    rails[i].push_back(
                        {station.At(side * station.barrier * (1 - point[2])) + out * point[0] + kUp * point[1], uv,
                         rule.coat.color * rule.colors[i % rule.colors.size()]});
                }
            }
            if (side < 0) std::ranges::reverse(rails);
            Mesh& mesh = batch.AlongRoad(run.front(), rule.coat, rule.range);
            for (size_t i = 1; i < rails.size(); ++i) {
                // A point that is given twice only changes the colour.
                if (rails[i - 1][0].position == rails[i][0].position) continue;
                AddBand(mesh, rails[i - 1], rails[i], rule.coat.GetFinish());
            }
        }
    }
}

void AddHorizonRing(SceneryBatch& batch, const HorizonRing& ring) {
    const int sides = ring.repeats * kColumnsPerRepeat;
    const std::vector<float> heights = ShowingHeights(ring.coat, kColumnsPerRepeat);
    std::vector<RailPoint> bottom, top;
    for (int i = 0; i <= sides; ++i) {
        const float share = static_cast<float>(i) / sides;
        const Vec3 place = AngleAxis(360 * share, kUp) * kForward * ring.radius;
        // A side's top edge runs between its corners, so each corner is as high as the columns on both of its sides.
        const int column = i % kColumnsPerRepeat;
        const float reach = std::max(heights[column], heights[(column + kColumnsPerRepeat - 1) % kColumnsPerRepeat]);
        bottom.push_back({place + kUp * ring.bottom, {share * ring.repeats, PictureRow(0)}, ring.coat.color});
        top.push_back({place + kUp * Lerp(ring.bottom, ring.top, reach),
                       {share * ring.repeats, PictureRow(reach)},
                       ring.coat.color});
    }
    AddPaintedBand(batch, top, bottom, ring.coat);
    if (!ring.ceiling) return;

    const auto overhead = [&](Vec3 point) {
        return RailPoint{point, Vec2(point.x, point.z) / ring.ceiling->length, ring.ceiling->color};
    };
    std::vector<RailPoint> rim;
    for (const RailPoint& point : top) rim.push_back(overhead(point.position));
    AddPaintedBand(batch, std::vector(rim.size(), overhead(kUp * ring.top)), rim, *ring.ceiling);
}

}  // namespace ZurazUdez
