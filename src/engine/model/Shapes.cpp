/*
 * Builds shapes, Sheet apart, as rings of vertices that Stitch joins, each to the one after it.
 * Turned makes the rings by swinging a profile round the y axis, Body by stacking cross-sections
 * along z, Tube by carrying a circle along a path, and Extrusion by repeating an outline at
 * several depths. Rings of one mesh must have equal numbers of points and be added in order. A
 * sharp edge comes from adding one position more than once with different normals. Faces outside
 * the rings are added after Stitch, which takes every vertex already there for part of a ring.
 */
#include "engine/model/Shapes.h"

#include "engine/math/Rotation.h"
#include "engine/model/MeshEditing.h"

namespace Engine::Shapes {

namespace {

using Profile = std::vector<EdgePoint>;

constexpr Sweep kFullTurn = 360;

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Joins the mesh's vertices, taken as rings of `ringSize`, each to the next.
void Stitch(Mesh& mesh, int ringSize, bool closeRings) {
    // The last ring has no next one, so the loop ends before it: 24 vertices in rings of 8 give
    // bands from 0 and 8 only. An open ring also leaves out the side from its last point back to
    // its first.
    for (int ring = 0; ring + ringSize < mesh.VertexCount(); ring += ringSize) {
        for (int i = 0; i < ringSize - (closeRings ? 0 : 1); ++i) {
            const int a = ring + i, b = ring + (i + 1) % ringSize;
            AddOutwardTriangle(mesh, a, b, b + ringSize);
            AddOutwardTriangle(mesh, a, b + ringSize, a + ringSize);
        }
    }
}

// Closes an anticlockwise figure with a flat face at a depth.
void AddCap(Mesh& mesh, Polygon polygon, float z, float facing) {
    // Rings repeat points at sharp corners and where quarters meet, so neighbours that coincide
    // are merged before the figure is divided into triangles. The cap gets vertices of its own, as
    // its normals differ from those of the wall.
    const auto isSame = [](Vec2 a, Vec2 b) { return Distance(a, b) < 1e-5f; };
    polygon.erase(std::unique(polygon.begin(), polygon.end(), isSame), polygon.end());
    if (polygon.size() > 1 && isSame(polygon.front(), polygon.back())) polygon.pop_back();
    const int first = mesh.VertexCount();
    for (const Vec2& point : polygon) AddVertex(mesh, Vec3(point, z), kForward * facing);
    for (const auto& [a, b, c] : Triangulate(polygon)) AddOutwardTriangle(mesh, first + a, first + b, first + c);
}

// Gives segments + 1 points, both ends included, so `segments` must not be 0. A radius of 0 is
// useful: the points coincide while their normals still turn, which makes a sharp edge.
void AddArc(Profile& profile, Vec2 center, float radius, float fromRadians, float toRadians, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const Vec2 normal = Direction(Lerp(fromRadians, toRadians, static_cast<float>(i) / segments));
        profile.push_back({center + normal * radius, normal});
    }
}

// A whole turn shares its first column with its last side, while a part needs one more column to
// end on. With 32 sides, a sweep of 90 gives 8 segments and 9 columns, from -45 to 45 degrees
// about +z.
Mesh Turned(const Profile& profile, Sweep sweep, int sidesInFullTurn) {
    const bool isWhole = sweep >= kFullTurn;
    const int segments = std::max(2, RoundToInt(sidesInFullTurn * sweep / kFullTurn));
    const int ringSize = isWhole ? segments : segments + 1;
    Mesh mesh;
    for (const auto& [position, normal] : profile) {
        for (int i = 0; i < ringSize; ++i) {
            const Vec2 out = Direction(ToRadians(sweep * i / segments - (isWhole ? 0 : sweep / 2)));
            AddVertex(mesh, {out.y * position.x, position.y, out.x * position.x},
                      {out.y * normal.x, normal.y, out.x * normal.x});
        }
    }
    Stitch(mesh, ringSize, isWhole);
    return mesh;
}

// 0 for a rounding too slight to be worth triangles.
int RoundingSegments(float rounding, const Fineness& fineness) {
    // With a tolerance of 0.01, roundings under 0.025 count as none, and callers then make a sharp
    // edge.
    constexpr float kSlightest = 2.5f;
    return rounding < fineness.tolerance * kSlightest ? 0 : fineness.ArcSegments(rounding, 90);
}

// One cross-section of a Body. `corner` holds the two radii of the elliptical quarter at each
// corner, and `y` lifts the whole section.
struct Section {
    float z = 0, y = 0;
    Vec2 halfSize, corner;
    // The normal's parts across and along the body; zero to take them from the neighbours.
    Vec2 slope;
};

// Goes anticlockwise from +x and gives 4 * (cornerSegments + 1) points whatever the measures, so
// that any two sections can be stitched. With no corner radius and one segment, each corner is two
// equal points whose normals face its two sides.
std::vector<EdgePoint> RoundedRectangle(const Section& section, int cornerSegments) {
    std::vector<EdgePoint> edge;
    const Vec2 corner = glm::min(section.corner, section.halfSize);
    // The normal of an ellipse leans towards its shorter radius, hence the swapped radii. The
    // small addition leaves a usable direction when both are 0.
    const Vec2 proportions = Normalized(Vec2(corner.y, corner.x) + 1e-4f);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec2 center = (section.halfSize - corner) * glm::sign(Direction((quarter + 0.5f) * kPi / 2));
        for (int i = 0; i <= cornerSegments; ++i) {
            const Vec2 out = Direction((quarter + static_cast<float>(i) / cornerSegments) * kPi / 2);
            edge.push_back({center + out * corner + Vec2(0, section.y), Normalized(out * proportions)});
        }
    }
    return edge;
}

// The sections of a rounded end, from the body outward.
std::vector<Section> RoundedEnd(const Section& end, float facing, float rounding, int segments) {
    std::vector<Section> sections;
    // Starts at 1 because step 0 would repeat the section that the end grows from. For a rounding
    // of 0.1 in 2 segments, the sections lie 0.071 and 0.1 further out and are 0.029 and 0.1
    // smaller on each side.
    for (int i = 1; i <= segments; ++i) {
        const Vec2 slope = Direction(kPi / 2 * i / segments);
        const float inset = rounding * (1 - slope.x);
        sections.push_back({end.z + facing * rounding * slope.y, end.y, glm::max(end.halfSize - inset, 0.f),
                            glm::max(end.corner - inset, 0.f), slope * Vec2(1, facing)});
    }
    return sections;
}

// Takes the sections from back to front. Rounding first moves both end sections inward and then
// builds outward from them, so the length stays the same; the sections must span at least twice
// the rounding to remain in order.
Mesh Body(std::vector<Section> sections, int cornerSegments, float rounding, int roundingSegments) {
    if (roundingSegments > 0) {
        sections.front().z += rounding;
        sections.back().z -= rounding;
        const auto front = RoundedEnd(sections.back(), 1, rounding, roundingSegments);
        const auto back = RoundedEnd(sections.front(), -1, rounding, roundingSegments);
        sections.insert(sections.end(), front.begin(), front.end());
        sections.insert(sections.begin(), back.rbegin(), back.rend());
    }
    std::vector<std::vector<EdgePoint>> rings;
    for (const Section& section : sections) rings.push_back(RoundedRectangle(section, cornerSegments));

    Mesh mesh;
    const int count = static_cast<int>(sections.size()), ringSize = static_cast<int>(rings[0].size());
    for (int ring = 0; ring < count; ++ring) {
        // Slopes are measured between sections of the body proper, which start at index
        // `roundingSegments`; the added ones carry their own.
        const int before = std::max(ring - 1, roundingSegments);
        const int after = std::min(ring + 1, count - 1 - roundingSegments);
        for (int i = 0; i < ringSize; ++i) {
            const auto [position, normal] = rings[ring][i];
            Vec2 slope = sections[ring].slope;
            if (slope == Vec2(0)) {
                // A body that widens towards the front gets normals that lean back: growing by 1
                // over a z of 1 gives a slope of (1, -1).
                slope = {sections[after].z - sections[before].z,
                         Dot(normal, rings[before][i].position - rings[after][i].position)};
            }
            AddVertex(mesh, Vec3(position, sections[ring].z), Normalized(Vec3(normal * slope.x, slope.y)));
        }
    }
    Stitch(mesh, ringSize, true);
    for (const int end : {0, count - 1}) {
        Polygon cap;
        for (const EdgePoint& point : rings[end]) cap.push_back(point.position);
        AddCap(mesh, cap, sections[end].z, end == 0 ? -1 : 1);
    }
    return mesh;
}

}  // namespace

// Turns an arc of radius 0.5 and then stretches it to `size`. The arcsine turns heights into
// angles, so a slice from 0.5 to 1 runs from 0 to 90 degrees; heights must lie within 0 and 1. The
// cut sides of a slice or a partial sweep stay open.
Mesh Ball(Vec3 size, Vec2 slice, Sweep sweep, const Fineness& fineness) {
    const float from = std::asin(slice.x * 2 - 1), to = std::asin(slice.y * 2 - 1);
    // The mean of the larger level radius and the upright one: a size of (2, 4, 2) gives 1.5.
    const float tallRadius = (std::max(size.x, size.z) + size.y) / 4;
    Profile profile;
    AddArc(profile, {}, 0.5f, from, to, std::max(2, fineness.ArcSegments(tallRadius, ToDegrees(to - from))));
    // An even count keeps the ball the same in front and behind.
    Fineness even = fineness;
    even.sidesStep = std::lcm(fineness.sidesStep, 2);
    Mesh mesh;
    mesh.Append(Turned(profile, sweep, even.Sides((size.x + size.z) / 4)), Compose({}, {}, size));
    return mesh;
}

// Two equal sections make the whole box. Their slope is given, because a rounding of half the
// depth brings both to z = 0, where no slope could be measured between them.
Mesh Box(Vec3 size, float rounding, const Fineness& fineness) {
    const Vec3 half = size / 2.f;
    rounding = std::min({rounding, half.x, half.y, half.z});
    const int segments = RoundingSegments(rounding, fineness);
    const Vec2 corner(segments > 0 ? rounding : 0), straight(1, 0);
    return Body({{-half.z, 0, half, corner, straight}, {half.z, 0, half, corner, straight}}, std::max(segments, 1),
                rounding, segments);
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, float rounding, Sweep sweep,
              const Fineness& fineness) {
    const Vec2 bottom(bottomRadius, -height / 2), top(topRadius, height / 2);
    // The angle of the wall's normal above the horizontal: 0 for a straight cylinder, 45 degrees
    // for a cone as high as its bottom radius.
    const float wall = std::atan2(bottomRadius - topRadius, height);
    rounding = std::min(rounding, height / 2);
    Profile profile{{{0, bottom.y}, {0, -1}}};
    const auto addRim = [&](Vec2 rim, float from, float to) {
        const int segments = RoundingSegments(std::min(rounding, rim.x), fineness);
        const float radius = segments > 0 ? std::min(rounding, rim.x) : 0;
        // Steps back from the sharp corner along the line that halves its angle, so that the arc
        // touches both face and wall. For a straight wall this is the radius inward and the radius
        // away from the face. The limit below keeps the centre from crossing the axis.
        const Vec2 center = rim - Direction((from + to) / 2) * radius / std::cos((to - from) / 2);
        AddArc(profile, glm::max(center, Vec2(0, -height)), radius, from, to, std::max(segments, 1));
    };
    addRim(bottom, -kPi / 2, wall);
    addRim(top, wall, kPi / 2);
    profile.push_back({{0, profile.back().position.y}, {0, 1}});
    return Turned(profile, sweep, fineness.Sides(std::max(bottomRadius, topRadius)));
}

// The height is from tip to tip: radius 0.5 and height 2 put the arc centres at -0.5 and 0.5. A
// height below twice the radius gives a ball. The wall is the band between the two arcs.
Mesh Capsule(float radius, float height, const Fineness& fineness) {
    const Vec2 end(0, std::max(height / 2 - radius, 0.f));
    const int segments = fineness.ArcSegments(radius, 90);
    Profile profile;
    AddArc(profile, -end, radius, -kPi / 2, 0, segments);
    AddArc(profile, end, radius, 0, kPi / 2, segments);
    return Turned(profile, kFullTurn, fineness.Sides(radius));
}

Mesh Torus(float radius, float tubeRadius, Sweep sweep, const Fineness& fineness) {
    Profile profile;
    // The arc's last point falls on its first, which closes the tube without a special case in
    // Turned.
    AddArc(profile, {radius, 0}, tubeRadius, 0, 2 * kPi, std::max(3, fineness.ArcSegments(tubeRadius, 360)));
    return Turned(profile, sweep, fineness.Sides(radius + tubeRadius, 6));
}

Mesh Lathe(const Contour& profile, Sweep sweep, const Fineness& fineness) {
    Profile edge = WithNormals(profile.Sampled(fineness.tolerance), profile.closed);
    // Turned does not join the last point to the first, so a closed profile repeats it.
    if (profile.closed) edge.push_back(edge.front());
    float radius = 0;
    for (EdgePoint& point : edge) {
        radius = std::max(radius, point.position.x);
        // A point on the axis becomes a whole ring of vertices. Where the surface is within about
        // 41 degrees of level they all get one upright normal, which shades as a smooth dome;
        // steeper ones stay pointed.
        constexpr float kNearlyLevel = 0.75f;
        const bool isDome = profile.smooth && point.position.x == 0 && std::abs(point.normal.y) > kNearlyLevel;
        if (isDome) point.normal = {0, Sign(point.normal.y)};
    }
    return Turned(edge, sweep, fineness.Sides(radius));
}

Mesh Tube(const Contour& path, TubeEnds ends, const Fineness& fineness) {
    const std::vector<Contour::Sample> samples = path.Sampled(fineness.tolerance);
    const int count = static_cast<int>(samples.size());
    // Neighbours beyond the ends wrap round on a closed path. On an open one they repeat the end
    // point, so slopes there are measured over a single step.
    const auto at = [&](int i) { return samples[path.closed ? Wrap(i, count) : std::clamp(i, 0, count - 1)].point; };
    const auto heading = [&](int i) {
        return Normalized(Normalized(Vec3(at(i) - at(i - 1))) + Normalized(Vec3(at(i + 1) - at(i))));
    };
    float widest = 0;
    for (const Contour::Sample& sample : samples) widest = std::max(widest, sample.point.w);
    const int sides = fineness.Sides(widest, 3);

    Mesh mesh;
    Quat frame = FromToRotation(kForward, heading(0));
    // The points are across and along the tube.
    const auto addRing = [&](Vec3 center, EdgePoint point) {
        for (int i = 0; i < sides; ++i) {
            const Vec2 out = Direction(2 * kPi * i / sides + kPi / 2);
            AddVertex(mesh, center + frame * Vec3(out * point.position.x, point.position.y),
                      frame * Vec3(out * point.normal.x, point.normal.y));
        }
    };
    // Adds rings in the current frame, so it must be called while `frame` fits that end. The round
    // cap drops its first ring, which the path's own end ring already provides; the flat one keeps
    // it for a normal of its own.
    const auto addEnd = [&](Vec4 end, float facing) {
        if (path.closed || ends == TubeEnds::Open) return;
        Profile cap{{{end.w, 0}, {0, facing}}, {{0, 0}, {0, facing}}};
        if (ends == TubeEnds::Round) {
            cap.clear();
            AddArc(cap, {}, end.w, 0, facing * kPi / 2, fineness.ArcSegments(end.w, 90));
            cap.erase(cap.begin());
        }
        // The start cap comes before the path's rings and must therefore run from its centre to
        // its rim.
        if (facing < 0) std::ranges::reverse(cap);
        for (const EdgePoint& point : cap) addRing(end, point);
    };

    addEnd(at(0), -1);
    for (int i = 0; i < count; ++i) {
        // Turns the previous frame by the least needed to follow the path, so that the sides do
        // not twist from ring to ring.
        frame = FromToRotation(frame * kForward, heading(i)) * frame;
        // The fourth part is the change of radius: a tube that moves by 2 and widens by 2 gets
        // normals leaning back by 45 degrees.
        const Vec4 change = at(i + 1) - at(i - 1);
        addRing(at(i), {{at(i).w, 0}, Normalized(Vec2(Length(Vec3(change)), -change.w))});
    }
    addEnd(at(count - 1), 1);
    // A closed path has no caps, so the first `sides` vertices are its first ring; repeating them
    // lets Stitch close the loop.
    for (int i = 0; path.closed && i < sides; ++i) AddVertex(mesh, mesh.positions[i], mesh.normals[i]);
    Stitch(mesh, sides, true);
    return mesh;
}

Mesh Hull(const Contour& sections, float squareness, float rounding, const Fineness& fineness) {
    const int roundingSegments = RoundingSegments(rounding, fineness);
    // The two ends move inward to make room for their rounding, and the samples between must stay in order.
    const float margin = roundingSegments > 0 ? rounding : 0;
    const float back = sections.points.front().x, front = sections.points.back().x;
    std::vector<Section> body;
    float corner = 0;
    for (const Contour::Sample& sample : sections.Sampled(fineness.tolerance)) {
        const float z = sample.point.x;
        if (z != back && z != front && (z <= back + margin || z >= front - margin)) continue;
        const Vec2 half = glm::max(Vec2(sample.point.y, sample.point.z) / 2.f, 0.f);
        // For halves of (2, 1), a squareness of 0 gives radii (2, 1), 0.5 gives (0.5, 0.5) and 1
        // gives none.
        const Vec2 radii = Lerp(half, Vec2(std::min(half.x, half.y)), squareness * 2) * (1 - squareness);
        body.push_back({z, sample.point.w, half, radii});
        // All sections must share one segment count, so the largest corner decides it.
        corner = std::max(corner, (radii.x + radii.y) / 2);
    }
    return Body(body, fineness.ArcSegments(corner, 90), rounding, roundingSegments);
}

Mesh Extrusion(const Outline& outline, float depth, float rounding, const Fineness& fineness) {
    const std::vector<Contour::Sample> samples = outline.Sampled(fineness);
    const std::vector<EdgePoint> edge = WithNormals(samples, true);
    rounding = std::min(rounding, depth / 2);
    const int segments = RoundingSegments(rounding, fineness);
    if (segments == 0) rounding = 0;
    // Across: how far the edge is drawn in. Along: z.
    Profile wall;
    // With depth 1 and rounding 0.2, the wall starts 0.2 inside the outline at z = -0.5, reaches
    // it at -0.3, and leaves it again from 0.3 to 0.5.
    AddArc(wall, {-rounding, rounding - depth / 2}, rounding, -kPi / 2, 0, std::max(segments, 1));
    AddArc(wall, {-rounding, depth / 2 - rounding}, rounding, 0, kPi / 2, std::max(segments, 1));

    // Both copies of a corner move the same way, so that no gap opens between them.
    const int count = static_cast<int>(edge.size());
    std::vector<Vec2> outward;
    for (int i = 0; i < count; ++i) {
        Vec2 sum = edge[i].normal;
        for (const int other : {Wrap(i - 1, count), Wrap(i + 1, count)}) {
            if (edge[other].position == edge[i].position) sum += edge[other].normal;
        }
        constexpr float kLongestMitre = 2;
        // Dividing by the cosine moves both sides of a corner by the full offset: a right angle
        // gives a length of 1.41. Very sharp corners stop at 2, or their points would shoot far
        // out.
        outward.push_back(Normalized(sum) / std::max(Dot(Normalized(sum), edge[i].normal), 1 / kLongestMitre));
    }

    Mesh mesh;
    for (const auto& [offset, slope] : wall) {
        for (int i = 0; i < count; ++i) {
            AddVertex(mesh, Vec3(edge[i].position + outward[i] * offset.x, offset.y),
                      Vec3(edge[i].normal * slope.x, slope.y));
        }
    }
    Stitch(mesh, count, true);
    // The faces are divided up as the outline is, for a deep rounding may fold their own edge over itself.
    const auto triangles = Triangulate(ToPolygon(samples));
    for (const float facing : {1.f, -1.f}) {
        const int first = mesh.VertexCount();
        for (int i = 0; i < count; ++i) {
            // The triangles count a corner once, so its second copy is skipped to keep the indices
            // in step.
            if (i > 0 && edge[i].position == edge[i - 1].position) continue;
            AddVertex(mesh, Vec3(edge[i].position - outward[i] * rounding, facing * depth / 2), kForward * facing);
        }
        for (const auto& [a, b, c] : triangles) AddOutwardTriangle(mesh, first + a, first + b, first + c);
    }
    return mesh;
}

Mesh Sheet(const Outline& outline, const Fineness& fineness) {
    Mesh mesh;
    AddCap(mesh, ToPolygon(outline.Sampled(fineness)), 0, 1);
    return mesh;
}

}  // namespace Engine::Shapes
