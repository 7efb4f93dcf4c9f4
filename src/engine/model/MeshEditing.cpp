/*
 * Reshapes triangle meshes in place and answers two questions about a surface: where a ray last
 * leaves it, and which pieces of it lie under flat figures. New vertices get a position and a
 * normal but no colour, so cutting has to come before a mesh is coloured, while faceting and
 * doubling copy colours and have to come after. Triangle winding carries meaning throughout:
 * faceting, ray hits and projection all take the front of a triangle from the order of its
 * corners.
 */
#include "engine/model/MeshEditing.h"

#include <map>

namespace Engine {

namespace {

constexpr float kTiny = 1e-5f;

// Its length is twice the triangle's area, and the callers compare that length, so it is not
// normalized here.
Vec3 AreaNormal(Vec3 a, Vec3 b, Vec3 c) {
    return Cross(b - a, c - a);
}

// The weights of a triangle's corners at a point of the xy plane.
Vec3 Weights(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    // Each weight is the area opposite a corner over the whole area, so they add up to 1. With
    // corners (0,0), (1,0), (0,1) and the point (0.25,0.25) they are 0.5, 0.25, 0.25. The triangle
    // must have area in the xy plane, or this divides by zero.
    return Vec3(SideOf(b, c, point), SideOf(c, a, point), SideOf(a, b, point)) / SideOf(a, b, c);
}

Vec3 Weighted(std::span<const Vec3> values, const uint32_t* corners, Vec3 weights) {
    return values[corners[0]] * weights.x + values[corners[1]] * weights.y + values[corners[2]] * weights.z;
}

// Clips a convex polygon against one line, and may leave it empty. Swapping with `scratch` lets a
// run of clips reuse the same two buffers.
void KeepLeftOf(Polygon& polygon, Vec2 from, Vec2 to, Polygon& scratch) {
    scratch.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 here = polygon[i], next = polygon[(i + 1) % polygon.size()];
        const float hereSide = SideOf(from, to, here), nextSide = SideOf(from, to, next);
        // A point on the line is kept here and gives a product of 0 below, so it is not added a
        // second time.
        if (hereSide >= 0) scratch.push_back(here);
        if (hereSide * nextSide < 0) scratch.push_back(Lerp(here, next, hereSide / (hereSide - nextSide)));
    }
    polygon.swap(scratch);
}

Rect ExtentOf(std::span<const Vec2> points) {
    // Starts inside out, so that the first point sets both corners.
    Rect extent{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2& point : points) extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
    return extent;
}

}  // namespace

int AddVertex(Mesh& mesh, Vec3 position, Vec3 normal) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    return mesh.VertexCount() - 1;
}

void AddOutwardTriangle(Mesh& mesh, int a, int b, int c) {
    const Vec3 pa = mesh.positions[a], pb = mesh.positions[b], pc = mesh.positions[c];
    const Vec3 normal = AreaNormal(pa, pb, pc);
    const float longest = std::max({Distance(pa, pb), Distance(pb, pc), Distance(pc, pa)});
    // The normal's length is the longest side times the height above it, so this drops slivers no
    // higher than kTiny, whatever their length.
    if (Length(normal) <= longest * kTiny) return;
    if (Dot(normal, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0) std::swap(b, c);
    mesh.AddTriangle(a, b, c);
}

Bounds MeasureMesh(const Mesh& mesh) {
    Bounds bounds;
    for (const Vec3& position : mesh.positions) bounds.Include(position);
    return bounds;
}

// Old vertices keep their indices; those on the cut are appended, and the index list is written
// anew.
void CutMesh(Mesh& mesh, Vec3 normal, float distance) {
    constexpr float kOnThePlane = 1e-4f;
    const auto height = [&](uint32_t vertex) {
        const float above = Dot(normal, mesh.positions[vertex]) - distance;
        // Snapping to exactly 0 puts a vertex near the plane on both sides, which avoids slivers
        // beside it.
        return std::abs(above) < kOnThePlane ? 0 : above;
    };
    // Keyed by the edge with its lower index first, so that two triangles sharing an edge also
    // share the new vertex and the cut stays closed.
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> crossings;
    const auto crossing = [&](uint32_t a, uint32_t b) {
        const auto [entry, isNew] = crossings.try_emplace(std::minmax(a, b));
        if (isNew) {
            // Heights 3 and -1 give 3 / 4, three quarters of the way to `b`. Only edges with ends
            // strictly on opposite sides come here, so the divisor is not 0.
            const float t = height(a) / (height(a) - height(b));
            entry->second = AddVertex(mesh, Lerp(mesh.positions[a], mesh.positions[b], t),
                                      Normalized(Lerp(mesh.normals[a], mesh.normals[b], t)));
        }
        return entry->second;
    };

    const std::vector<uint32_t> whole = std::exchange(mesh.indices, {});
    std::vector<uint32_t> above, below;
    for (size_t first = 0; first < whole.size(); first += 3) {
        above.clear();
        below.clear();
        for (size_t i = 0; i < 3; ++i) {
            const uint32_t here = whole[first + i], next = whole[first + (i + 1) % 3];
            if (height(here) >= 0) above.push_back(here);
            if (height(here) <= 0) below.push_back(here);
            if (height(here) * height(next) >= 0) continue;
            above.push_back(crossing(here, next));
            below.push_back(above.back());
        }
        // The lists are equal only when all three corners lie on the plane; the triangle would
        // then be added twice.
        if (above == below) below.clear();
        for (const std::vector<uint32_t>* side : {&above, &below}) {
            // Heights 1, -1, -1 leave a triangle above and a four-cornered piece below, which this
            // fan splits into two. A side with fewer than three points adds nothing.
            for (size_t i = 2; i < side->size(); ++i) mesh.AddTriangle((*side)[0], (*side)[i - 1], (*side)[i]);
        }
    }
}

void WarpMesh(Mesh& mesh, const std::function<Vec3(Vec3)>& warp) {
    // Slopes are measured over a distance in proportion to the mesh, so that small and large
    // meshes turn alike.
    const float step = Length(MeasureMesh(mesh).Size()) * 1e-3f;
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        const Vec3 position = mesh.positions[i], normal = mesh.normals[i];
        const auto slope = [&](Vec3 axis) {
            // The points are two steps apart, but the doubled slope does not matter, since the
            // normal is normalized afterwards.
            return (warp(position + axis * step) - warp(position - axis * step)) / step;
        };
        const Vec3 x = slope(kRight), y = slope(kUp), z = slope(kForward);
        // Crossing the slopes turns normals correctly under uneven stretching, and needs no matrix
        // inverse, which a flattening warp would not have.
        const Vec3 turned = Normalized(Cross(y, z) * normal.x + Cross(z, x) * normal.y + Cross(x, y) * normal.z);
        mesh.positions[i] = warp(position);
        if (turned != Vec3(0)) mesh.normals[i] = turned;
    }
}

// Gives each triangle three vertices of its own, because a shared vertex can hold only one normal.
// Only positions, normals, colours and indices are carried over.
void FacetMesh(Mesh& mesh) {
    Mesh faceted;
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto corner = [&](size_t i) { return mesh.positions[mesh.indices[first + i]]; };
        const Vec3 area = AreaNormal(corner(0), corner(1), corner(2));
        // A triangle without area has no direction to normalize.
        if (area == Vec3(0)) continue;
        for (size_t i = 0; i < 3; ++i) {
            faceted.indices.push_back(AddVertex(faceted, corner(i), glm::normalize(area)));
            faceted.colors.push_back(mesh.colors[mesh.indices[first + i]]);
        }
    }
    mesh = std::move(faceted);
}

void AddBackFaces(Mesh& mesh) {
    const int vertexCount = mesh.VertexCount();
    for (int i = 0; i < vertexCount; ++i) {
        AddVertex(mesh, mesh.positions[i], -mesh.normals[i]);
        mesh.colors.push_back(mesh.colors[i]);
    }
    // The count is read once, because the loop itself appends indices. Swapping the last two
    // corners turns the winding to match the negated normals.
    for (size_t first = 0, count = mesh.indices.size(); first < count; first += 3) {
        const auto back = [&](size_t i) { return mesh.indices[first + i] + vertexCount; };
        mesh.AddTriangle(back(0), back(2), back(1));
    }
}

std::optional<SurfacePoint> OutermostHit(const Mesh& mesh, const Ray& ray) {
    constexpr float kSlack = 1e-3f;
    std::optional<SurfacePoint> hit;
    float farthest = -kInfinity;
    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        const uint32_t* corners = &mesh.indices[first];
        const Vec3 a = mesh.positions[corners[0]] - ray.origin, b = mesh.positions[corners[1]] - ray.origin,
                   c = mesh.positions[corners[2]] - ray.origin;
        // Signed volumes between the ray and each edge. Their sum is the triangle's normal along
        // the ray, so it is positive just where the ray passes out through the front.
        Vec3 weights(Dot(ray.direction, Cross(b, c)), Dot(ray.direction, Cross(c, a)), Dot(ray.direction, Cross(a, b)));
        const float sum = weights.x + weights.y + weights.z;
        if (sum <= 0) continue;
        weights /= sum;
        // The slack keeps a ray through a shared edge from slipping between both triangles by
        // rounding.
        if (std::min({weights.x, weights.y, weights.z}) < -kSlack) continue;
        const Vec3 position = Weighted(mesh.positions, corners, weights);
        if (const float distance = Dot(position - ray.origin, ray.direction); distance > farthest) {
            farthest = distance;
            hit = {position, Normalized(Weighted(mesh.normals, corners, weights))};
        }
    }
    return hit;
}

Mesh ProjectOnto(const Mesh& surface, std::span<const Polygon> figures, float reach) {
    std::vector<Rect> extents;
    for (const Polygon& figure : figures) extents.push_back(ExtentOf(figure));

    Mesh patch;
    Polygon piece, scratch;
    for (size_t first = 0; first < surface.indices.size(); first += 3) {
        const uint32_t* corners = &surface.indices[first];
        const Vec3 a = surface.positions[corners[0]], b = surface.positions[corners[1]],
                   c = surface.positions[corners[2]];
        constexpr float kSteepest = 0.02f;
        const Vec3 facing = AreaNormal(a, b, c);
        // Leaves out what faces away or is within about 1 degree of edge-on, which also keeps the
        // divisor in Weights above zero. A triangle goes by `reach` only when all its corners are
        // beyond it.
        if (facing.z <= std::max(Length(facing) * kSteepest, kTiny * kSteepest) || std::max({a.z, b.z, c.z}) < -reach)
            continue;
        const Rect extent = ExtentOf(std::array<Vec2, 3>{a, b, c});
        for (size_t figure = 0; figure < figures.size(); ++figure) {
            if (extent.Intersection(extents[figure]).IsEmpty()) continue;
            // The figure is clipped to the triangle, not the other way round. Both wind
            // anticlockwise seen from +z, so inside is left of each edge.
            piece = figures[figure];
            KeepLeftOf(piece, a, b, scratch);
            KeepLeftOf(piece, b, c, scratch);
            KeepLeftOf(piece, c, a, scratch);
            if (piece.size() < 3) continue;
            const int start = patch.VertexCount();
            for (const Vec2& point : piece) {
                const Vec3 weights = Weights(a, b, c, point);
                AddVertex(patch, Weighted(surface.positions, corners, weights),
                          Normalized(Weighted(surface.normals, corners, weights)));
            }
            for (int i = start + 2; i < patch.VertexCount(); ++i) AddOutwardTriangle(patch, start, i - 1, i);
        }
    }
    return patch;
}

}  // namespace Engine
