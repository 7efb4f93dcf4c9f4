/*
 * Builds a height grid round the road and turns it into land, water and shoulder meshes. The
 * constructor gives each vertex its natural height and then lowers the ones that would poke
 * through the road. Flatten and Shade change the vertices in place, so they have to run before
 * AddLand, AddWater and AddShoulders, which bake heights and colours into the batch. The height
 * queries read the same grid, and their answers change with it.
 */
#include "race/track/scenery/Terrain.h"

#include "engine/spline/Band.h"
#include "race/track/scenery/Noise.h"
#include "race/track/scenery/SceneryBatch.h"

namespace ZurazUdez {

namespace {

constexpr float kCellSize = 22;
constexpr float kFineMargin = 90;  // around the road's extent, where cells keep their size
constexpr float kCellGrowth = 1.35f;
constexpr float kReach = 1250;  // from the origin
constexpr float kTileSize = 260;
constexpr float kBelowRoad = 0.8f;
// The shoulder hides the seam between road and grid: level at first, then sloping into the ground.
constexpr float kShoulderLevel = 4, kShoulderWidth = 13;
constexpr float kReliefFadeIn = 45;
constexpr float kChannelBank = 26;
constexpr float kShallowsDepth = 5;

enum Pattern : uint64_t { kHills = 1, kRoughness, kCoast, kPatches };

std::vector<float> GridLines(float from, float to) {
    std::vector<float> lines{from - kFineMargin};
    while (lines.back() < to + kFineMargin) lines.push_back(lines.back() + kCellSize);
    // Both sides grow together until each is past the reach, so the nearer one may overshoot. The
    // first steps beyond the fine part are 29.7 and 40.1. The lines stay in rising order, which
    // CellAt's search needs.
    for (float step = kCellSize * kCellGrowth; lines.back() < kReach || lines.front() > -kReach; step *= kCellGrowth) {
        lines.push_back(lines.back() + step);
        lines.insert(lines.begin(), lines.front() - step);
    }
    return lines;
}

float Relief(const std::vector<Vec2>& profile, float gap) {
    if (profile.empty()) return 0;
    // The profile must be sorted by x, and its end heights hold beyond it. With points (0, 0) and
    // (20, 8), a gap of 5 gives 2 and a gap of 50 gives 8.
    const auto next = std::ranges::upper_bound(profile, gap, {}, [](Vec2 point) { return point.x; });
    if (next == profile.begin() || next == profile.end()) return (next == profile.end() ? profile.back() : *next).y;
    return Lerp((next - 1)->y, next->y, InverseLerp((next - 1)->x, next->x, gap));
}

Vec2 GroundUv(Vec3 point, const Coat& coat) {
    return Vec2(point.x, -point.z) / coat.length;
}

}  // namespace

Terrain::Terrain(const Road& theRoad, const RoadMap& theMap, const GroundStyle& theStyle, uint64_t theSeed)
    : road(theRoad),
      map(theMap),
      style(theStyle),
      seed(theSeed),
      columns(GridLines(map.Extent().min.x, map.Extent().max.x)),
      rows(GridLines(map.Extent().min.z, map.Extent().max.z)) {
    // NaturalHeight reads the fords, so they come before the vertices. They keep the order of the
    // bridges, because one index serves both lists.
    for (const Vec2& bridge : road.Bridges()) fords.push_back(road.At((bridge.x + bridge.y) / 2));
    // Row by row, as At() expects.
    for (const float z : rows) {
        for (const float x : columns) {
            const RoadMap::Surroundings around = map.At({x, 0, z});
            vertices.push_back({{x, NaturalHeight({x, 0, z}, around), z}, around.gap});
        }
    }
    SinkBelowRoad();
}

float Terrain::NaturalHeight(Vec3 point, const RoadMap::Surroundings& around) const {
    const float gap = std::max(around.gap, 0.f);
    // Shifts where the relief is looked up rather than the height itself, so its contours wander.
    // The shift grows with the gap and is nothing at the barrier.
    const float wandering = gap * (1 + style.raggedness * GroundNoise(point, style.hillSize, seed + kCoast));
    const float hills = GroundNoise(point, style.hillSize, seed + kHills) +
                        GroundNoise(point, style.hillSize / 2.7f, seed + kRoughness) / 3;
    // Beside the road the ground keeps to the road's height, a little below it. That hold is gone
    // once the gap reaches `follow`, while the hills only come in with distance, so they do not
    // disturb the verge.
    float height = around.roadHeight * (1 - SmoothStep(gap / style.follow)) - kBelowRoad +
                   Relief(around.inside ? style.inside : style.outside, wandering) +
                   hills * style.hills * SmoothStep(gap / kReliefFadeIn);

    for (size_t i = 0; i < fords.size() && style.channel.length > 0; ++i) {
        // In the bridge's own axes x runs across the road and z along it, so the channel follows
        // x.
        const Vec3 local = Inverse(fords[i].Heading()) * (point - fords[i].center);
        // No bend under the bridge itself; the swing grows to its full 25 at 125 units from it.
        const float meander = std::sin(local.x / 70) * std::min(std::abs(local.x) / 5, 25.f);
        const float halfWidth = (road.Bridges()[i].y - road.Bridges()[i].x) / 2;
        // The tightest of the three limits decides. Under a bridge 60 long, the first is 36.5 in
        // the middle: the bed is fully reached up to 10.5 to each side, and the bank ends at 36.5.
        const float inChannel = std::min({halfWidth + kChannelBank / 4 - std::abs(local.z - meander),
                                          style.channel.length - std::abs(local.x), around.landGap + kChannelBank / 4});
        // The minimum means that a channel can only dig: ground already below the bed stays as it
        // is.
        height = Lerp(height, std::min(height, style.channel.bed), SmoothStep(inChannel / kChannelBank));
    }
    return height;
}

void Terrain::SinkBelowRoad() {
    constexpr float kStep = 4;
    for (float distance = 0; distance < road.Length(); distance += kStep) {
        const RoadStation station = road.At(distance);
        for (float across = -1; across <= 1; across += 0.25f) {
            const Vec3 surface = station.At(across * station.barrier);
            // With the road at 10 and the grid at 10.1, the limit is 9.6 and the excess 0.5.
            // Lowering all four corners by the excess lowers this point by just as much, and
            // points handled earlier can only sink further.
            const float excess = GridHeight(surface) - (surface.y - kBelowRoad / 2);
            if (excess <= 0) continue;
            const Cell cell = CellAt(surface);
            for (const int corner : {0, 1, 2, 3})
                At(cell.column + corner % 2, cell.row + corner / 2).position.y -= excess;
        }
    }
}

Terrain::Cell Terrain::CellAt(Vec3 point) const {
    const auto find = [](const std::vector<float>& lines, float value) {
        // Leaving the first and last lines out of the search keeps the result within the grid: a
        // point beyond the edge gets the border cell, and the next column or row exists for every
        // cell.
        const auto next = std::upper_bound(lines.begin() + 1, lines.end() - 1, value);
        return std::pair(static_cast<int>(next - lines.begin() - 1), InverseLerp(*(next - 1), *next, value));
    };
    const auto [column, u] = find(columns, point.x);
    const auto [row, v] = find(rows, point.z);
    return {column, row, u, v};
}

// On the very triangles that are drawn: each cell is split from its first corner to the opposite one.
float Terrain::GridHeight(Vec3 point) const {
    const Cell cell = CellAt(point);
    const auto height = [&](int dx, int dz) { return At(cell.column + dx, cell.row + dz).position.y; };
    // The larger share tells which triangle holds the point. With corners 0, 4 at (1, 0) and 6 at
    // (1, 1), shares of 0.75 and 0.25 give 0 + 4 * 0.75 + 2 * 0.25 = 3.5. AddCells must split its
    // cells along the same diagonal, or things would float or sink.
    const float middle = cell.u > cell.v ? height(1, 0) : height(0, 1);
    return height(0, 0) + (middle - height(0, 0)) * std::max(cell.u, cell.v) +
           (height(1, 1) - middle) * std::min(cell.u, cell.v);
}

float Terrain::HeightAt(Vec3 point) const {
    return HeightAt(point, map.At(point));
}

float Terrain::HeightAt(Vec3 point, const RoadMap::Surroundings& around) const {
    const float grid = GridHeight(point);
    // Bridges get no shoulder, so only the grid counts.
    if (road.IsBridge(around.distance)) return grid;
    // The surface that AddShoulders lofts, roughly: with the barrier at 10 and the grid at 6, a
    // gap of 8.5 is halfway down the slope and gives 8. Where the grid is higher, it wins.
    return std::max(grid, Lerp(around.barrierHeight, grid, InverseLerp(kShoulderLevel, kShoulderWidth, around.gap)));
}

Vec3 Terrain::NormalAt(Vec3 point) const {
    const auto rise = [&](Vec3 axis) {
        return GridHeight(point + axis * (kCellSize / 2)) - GridHeight(point - axis * (kCellSize / 2));
    };
    // Both rises are taken over one cell size, which therefore serves as the upright part: a rise
    // of 22 over 22 leans the normal by 45 degrees.
    return Normalized(Vec3(-rise(kRight), kCellSize, -rise(kForward)));
}

float Terrain::SlopeAt(Vec3 point) const {
    return Angle(NormalAt(point), kUp);
}

void Terrain::Flatten(Vec3 center, float radius) {
    for (Vertex& vertex : vertices) {
        // For a radius of 30 the ground is level up to 41 from the centre and untouched from 85
        // on. The extra half cell lets the level part cover the rim although vertices are sparse.
        // The second factor leaves vertices at the barrier alone.
        const float beyond = Length(Flattened(vertex.position - center)) - radius - kCellSize / 2;
        const float share = SmoothStep(1 - beyond / (2 * kCellSize)) * SmoothStep(vertex.gap / kShoulderWidth);
        vertex.position.y = Lerp(vertex.position.y, center.y, share);
    }
    // Raised vertices may have lifted the grid through the road again.
    SinkBelowRoad();
}

void Terrain::Shade(Vec3 center, float radius) {
    constexpr float kDarkest = 0.74f, kDarkening = 0.3f;
    const Cell cell = CellAt(center);
    for (const int corner : {0, 1, 2, 3}) {
        const int dx = corner % 2, dz = corner / 2;
        // Each corner darkens by its nearness. In the middle of a cell a radius of 11 or more
        // takes 0.3 * 0.25 = 0.075 from each, and repeated calls stop at the darkest value.
        const float share = (dx ? cell.u : 1 - cell.u) * (dz ? cell.v : 1 - cell.v);
        float& light = At(cell.column + dx, cell.row + dz).light;
        light = std::max(kDarkest, light - kDarkening * share * Clamp01(2 * radius / kCellSize));
    }
}

Color Terrain::LandColor(Vec3 point, Vec3 normal) const {
    constexpr float kPatchSize = 55, kSteepFrom = 24, kSteepTo = 42;
    const float patch = GroundNoise(point, kPatchSize, seed + kPatches);
    Color color = style.colors.empty() ? Color() : style.colors.front().color;
    for (size_t i = 1; i < style.colors.size(); ++i) {
        // Heights must rise through the list. With stops at 0, 10 and 30, a point at 15 first
        // turns fully to the second colour, then a quarter of the way to the third.
        const float share = InverseLerp(style.colors[i - 1].height, style.colors[i].height, point.y);
        color = Lerp(color, style.colors[i].color, share);
    }
    // The alpha of a patch or steep colour is its strength, not transparency. Steepness is mixed
    // in last, so it covers the patches.
    color = Lerp(color, style.patches.WithAlpha(1), style.patches.a * SmoothStep(patch * 2));
    color =
        Lerp(color, style.steep.WithAlpha(1), style.steep.a * InverseLerp(kSteepFrom, kSteepTo, Angle(normal, kUp)));
    return color * style.coat.color;
}

// Adds the wanted cells, in tiles that share their vertices.
template <class Wanted, class AddVertex>
void Terrain::AddCells(SceneryBatch& batch, const Coat& coat, Wanted wanted, AddVertex addVertex) const {
    std::map<std::pair<int, int>, std::pair<Mesh, std::map<const Vertex*, uint32_t>>> tiles;
    // Six tiles each way at most; the outermost take in all the coarse cells beyond them.
    const auto tileOf = [](float line) { return std::clamp(FloorToInt(line / kTileSize), -3, 2); };
    for (int row = 0; row + 1 < std::ssize(rows); ++row) {
        for (int column = 0; column + 1 < std::ssize(columns); ++column) {
            const std::array corners{&At(column, row), &At(column, row + 1), &At(column + 1, row + 1),
                                     &At(column + 1, row)};
            // One wanted corner is enough, so land and water both cover the cells at the shore and
            // leave no gap between them.
            if (std::ranges::none_of(corners, [&](const Vertex* corner) { return wanted(*corner); })) continue;
            auto& [mesh, known] = tiles[{tileOf(columns[column]), tileOf(rows[row])}];
            for (const Vertex* corner : corners) {
                // The count is read before the vertex is added, so it is that vertex's index. This
                // needs `addVertex` to add exactly one position.
                if (known.try_emplace(corner, mesh.VertexCount()).second) addVertex(mesh, *corner);
            }
            mesh.AddTriangle(known[corners[0]], known[corners[1]], known[corners[2]]);
            mesh.AddTriangle(known[corners[0]], known[corners[2]], known[corners[3]]);
        }
    }
    for (auto& [place, tile] : tiles) {
        tile.first.finishes.assign(tile.first.positions.size(), coat.GetFinish());
        batch.AddBackdrop(std::move(tile.first), coat);
    }
}

void Terrain::AddLand(SceneryBatch& batch) const {
    const auto shows = [&](const Vertex& vertex) { return !style.water || vertex.position.y > style.water->level; };
    AddCells(batch, style.coat, shows, [&](Mesh& mesh, const Vertex& vertex) {
        mesh.positions.push_back(vertex.position);
        // Taken from the grid and not from the tile's triangles, so that tiles shade alike where
        // they meet.
        mesh.normals.push_back(NormalAt(vertex.position));
        mesh.colors.push_back(LandColor(vertex.position, mesh.normals.back()).Shaded(vertex.light));
        mesh.uvs.push_back(GroundUv(vertex.position, style.coat));
    });
}

void Terrain::AddWater(SceneryBatch& batch) const {
    if (!style.water) return;
    const WaterStyle& water = *style.water;
    const auto isWet = [&](const Vertex& vertex) { return vertex.position.y <= water.level; };
    AddCells(batch, water.coat, isWet, [&](Mesh& mesh, const Vertex& vertex) {
        // Counted in fives: foam at the edge turns to shallow by 1.25 units down, then to deep
        // between 2.5 and 7.5. Dry corners come out negative and stay foam.
        const float depth = (water.level - vertex.position.y) / kShallowsDepth;
        mesh.positions.push_back({vertex.position.x, water.level, vertex.position.z});
        mesh.colors.push_back(Lerp(Lerp(water.foam, water.shallow, depth * 4), water.deep, depth - 0.5f));
        mesh.uvs.push_back(GroundUv(vertex.position, water.coat));
    });
}

void Terrain::AddShoulders(SceneryBatch& batch) const {
    const auto railPoint = [&](Vec3 point, float light) {
        return RailPoint{point, GroundUv(point, style.coat), LandColor(point, kUp).Shaded(light)};
    };
    for (const std::vector<float>& run : batch.Runs([&](float distance) { return !road.IsBridge(distance); })) {
        for (const float side : {-1.f, 1.f}) {
            std::array<std::vector<RailPoint>, 3> rails;
            for (const float distance : run) {
                const RoadStation station = road.At(distance);
                const Vec3 foot = station.At(side * station.barrier), out = station.Heading() * kRight * side;
                Vec3 toe = foot + out * kShoulderWidth;
                // The toe ends below both the grid and the barrier's foot, so the shoulder's edge
                // is buried. HeightAt would not do here, as it includes the shoulder.
                toe.y = std::min(GridHeight(toe), foot.y) - kBelowRoad;
                rails[0].push_back(railPoint(foot, 0.85f));
                rails[1].push_back(railPoint(foot + out * kShoulderLevel, 1));
                rails[2].push_back(railPoint(toe, 0.95f));
            }
            // The left side mirrors the right, so its rails are reversed to keep the bands facing
            // the same way.
            if (side < 0) std::ranges::reverse(rails);
            Mesh& mesh = batch.AlongRoad(run.front(), style.coat);
            AddBand(mesh, rails[0], rails[1], style.coat.GetFinish());
            AddBand(mesh, rails[1], rails[2], style.coat.GetFinish());
        }
    }
}

}  // namespace ZurazUdez
