/*
 * Measures the gap between convex solids and casts one against another. Separate() finds the gap
 * between the bare cores, in closed form when either is a point and through Bullet's GJK and EPA
 * solver otherwise; WithRadii() then takes off both radii and moves the touched point into world
 * space. Sweep() repeats Separate() on a shape moved along its path, except that a bare point
 * against a triangle is solved directly as a ray. Nothing is kept between calls.
 */
#include "engine/physics/geometry/Convex.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/geometry/BulletTypes.h"

namespace Engine {
namespace {

// A few times the precision of a float at the far end of a track.
constexpr float kTouchTolerance = 1e-3f;
constexpr float kMinBoxSize = 1e-3f;
// A sweep measures the gap at most this many times; one that has not touched by then counts as a
// miss.
constexpr int kMaxSweepSteps = 24;

Vec3 FaceNormal(const Convex& triangle) {
    const Vec3 normal = Cross(triangle.arms[0], triangle.arms[1]);
    const float length = Length(normal);
    // A triangle without area has no normal of its own and gets kUp, which avoids dividing by
    // zero.
    return length > 0 ? normal / length : kUp;
}

Vec3 NearestOnSegment(Vec3 point, Vec3 start, Vec3 along) {
    const float lengthSquared = LengthSquared(along);
    return lengthSquared > 0 ? start + along * Clamp01(Dot(point - start, along) / lengthSquared) : start;
}

// The helpers below work relative to the other solid's centre, which keeps them precise far from the origin.
Proximity Between(Vec3 point, Vec3 nearest, Vec3 normalIfSame = kUp) {
    // Two points in one place have no direction between them, so the caller's normal is used
    // instead.
    const float distance = Distance(point, nearest);
    return {distance, nearest, distance > 0 ? (point - nearest) / distance : normalIfSame};
}

Proximity PointToTriangle(Vec3 point, const Convex& triangle) {
    const Vec3 b = triangle.arms[0], c = triangle.arms[1];
    const Vec3 normal = FaceNormal(triangle);
    const std::array<std::pair<Vec3, Vec3>, 3> edges{{{Vec3(0), b}, {b, c - b}, {c, -c}}};
    Proximity nearest{kInfinity};
    for (const auto& [start, along] : edges) {
        // A positive product puts the point on the inner side of this edge. A point inside all
        // three edges lies over the face and falls through to the height below: with corners (0,
        // 0, 0), (1, 0, 0) and (0, 1, 0), the point (0.25, 0.25, 2) gets distance 2.
        if (Dot(Cross(along, point - start), normal) > 0) continue;
        const Proximity toEdge = Between(point, NearestOnSegment(point, start, along), normal);
        if (toEdge.distance < nearest.distance) nearest = toEdge;
    }
    if (nearest.distance < kInfinity) return nearest;
    const float height = Dot(point, normal);
    return {std::abs(height), point - normal * height, normal * Sign(height)};
}

// Adds up how far the point sticks out past the faces. With half sizes of 1 and the point (4, 5,
// 0) the gaps are 3, 4 and -1, so `outside` is (3, 4, 0) and the distance 5. The arms must not be
// zero, since their lengths are divided by.
Proximity PointToBox(Vec3 point, const Convex& box) {
    Vec3 outside;
    Proximity nearestFace{-kInfinity};
    for (const Vec3& arm : box.arms) {
        const float reach = Length(arm);
        const float along = Dot(point, arm) / reach;
        const Vec3 normal = arm * (Sign(along) / reach);
        const float gap = std::abs(along) - reach;
        if (gap > 0) outside += normal * gap;
        if (gap > nearestFace.distance) nearestFace = {gap, point - normal * gap, normal};
    }
    // Inside the box the largest gap is negative and belongs to the nearest face, which gives the
    // depth. A point barely outside is treated alike, so that the division below never meets a
    // tiny distance.
    if (nearestFace.distance <= kTouchTolerance) return nearestFace;
    const float distance = Length(outside);
    return {distance, point - outside, outside / distance};
}

Proximity PointToCore(Vec3 point, const Convex& other) {
    switch (other.core) {
        case Convex::Core::Point: return Between(point, Vec3(0));
        case Convex::Core::Segment: return Between(point, NearestOnSegment(point, -other.arms[0], other.arms[0] * 2.f));
        case Convex::Core::Box: return PointToBox(point, other);
        case Convex::Core::Triangle: return PointToTriangle(point, other);
    }
    return {};
}

// Cores 5 apart with radii 1 and 2 leave a gap of 2, and the point moves 2 out from the other's
// core along the normal. Adding `other.center` undoes the shift that the core helpers work in.
Proximity WithRadii(const Proximity& cores, const Convex& shape, const Convex& other) {
    return {cores.distance - shape.radius - other.radius, other.center + cores.point + cores.normal * other.radius,
            cores.normal};
}

Proximity SphereTo(const Convex& sphere, const Convex& other) {
    return WithRadii(PointToCore(sphere.center - other.center, other), sphere, other);
}

// Presents a core to Bullet's solver. It only refers to the Convex, which must outlive it.
class BulletCore final : public btConvexInternalShape {
public:
    explicit BulletCore(const Convex& convex) : convex(convex) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        // The solver has to see the bare core, because the radii are taken off afterwards in
        // WithRadii().
        m_collisionMargin = 0;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        return ToBullet(convex.Support(FromBullet(direction)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Convex"; }

private:
    const Convex& convex;
};

Proximity CoreToCore(const Convex& shape, const Convex& other) {
    const BulletCore first(shape), second(other);
    const Vec3 apart = shape.center - other.center;
    // The arms already hold world directions, so neither place needs a rotation. With the second
    // core at the origin, the witness points come out relative to `other.center`, as WithRadii()
    // expects.
    const btTransform firstPlace(btMatrix3x3::getIdentity(), ToBullet(apart));
    const btTransform& secondPlace = btTransform::getIdentity();
    // Along no axis or diagonal: boxes that are lined up with the first guess give a flat simplex and a wrong depth.
    const btVector3 guess(0.31f, -0.83f, 0.47f);
    btGjkEpaSolver2::sResults result;
    // Distance succeeds for cores that are apart. Penetration takes over for those that overlap,
    // and reports the depth as a negative distance.
    if (btGjkEpaSolver2::Distance(&first, firstPlace, &second, secondPlace, guess, result) ||
        btGjkEpaSolver2::Penetration(&first, firstPlace, &second, secondPlace, guess, result, /*wmargins=*/false)) {
        return {result.distance, FromBullet(result.witnesses[1]), Normalized(FromBullet(result.normal))};
    }
    // The solver gives up only on cores that exactly touch.
    const Proximity fromCenter = PointToCore(apart, other);
    return {0, fromCenter.point, fromCenter.normal};
}

std::optional<Proximity> RayToTriangle(const Ray& ray, float maxDistance, const Convex& triangle) {
    // Neighbouring triangles overlap by this share of their size, so that no ray slips through a seam.
    constexpr float kSeam = 1e-4f;
    const Vec3 b = triangle.arms[0], c = triangle.arms[1];
    const Vec3 across = Cross(ray.direction, c);
    const float facing = Dot(b, across);
    // Zero when the ray runs parallel to the triangle's plane, or when the triangle has no area;
    // the divisions below need any other value.
    if (facing == 0) return std::nullopt;
    const Vec3 origin = ray.origin - triangle.center;
    const Vec3 lifted = Cross(origin, b);
    const float u = Dot(origin, across) / facing, v = Dot(ray.direction, lifted) / facing;
    if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam) return std::nullopt;
    const float distance = Dot(c, lifted) / facing;
    if (distance < -kTouchTolerance || distance > maxDistance) return std::nullopt;
    // A start just behind the plane counts as distance 0, yet the point uses the unclamped
    // distance and so stays on the plane. The sign of `facing` turns the normal against the ray,
    // so both sides can be hit.
    return Proximity{std::max(distance, 0.f), ray.At(distance), FaceNormal(triangle) * Sign(facing)};
}

}  // namespace

Convex Convex::Box(Vec3 center, Quat rotation, Vec3 size) {
    // Negative sizes count as positive, and a flat box gets a little thickness, because
    // PointToBox() divides by the arms' lengths. A size of (2, 0, 4) gives half sizes of 1, 0.0005
    // and 2.
    const Vec3 half = glm::max(glm::abs(size), kMinBoxSize) * 0.5f;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Core::Box, center, {axes[0] * half.x, axes[1] * half.y, axes[2] * half.z}};
}

Bounds Convex::Extent() const {
    if (core == Core::Triangle) {
        return {center + glm::min(Vec3(0), glm::min(arms[0], arms[1])),
                center + glm::max(Vec3(0), glm::max(arms[0], arms[1]))};
    }
    const Vec3 reach = glm::abs(arms[0]) + glm::abs(arms[1]) + glm::abs(arms[2]) + radius;
    return {center - reach, center + reach};
}

float Convex::Thickness() const {
    return core == Core::Box ? std::min({Length(arms[0]), Length(arms[1]), Length(arms[2])}) : radius;
}

Vec3 Convex::Support(Vec3 direction) const {
    Vec3 farthest;
    for (const Vec3& arm : arms) {
        if (core != Core::Triangle) {
            // Taking each arm forwards or backwards leads to a box's corner or a segment's end:
            // arms of 1, 2 and 3 along the axes and the direction (1, -1, 1) give (1, -2, 3).
            farthest += arm * Sign(Dot(arm, direction));
        } else if (Dot(arm - farthest, direction) > 0) {
            farthest = arm;
        }
    }
    return farthest;
}

Proximity Separate(const Convex& shape, const Convex& other) {
    if (shape.core == Convex::Core::Point) return SphereTo(shape, other);
    if (other.core != Convex::Core::Point) return WithRadii(CoreToCore(shape, other), shape, other);
    const Proximity mirrored = SphereTo(other, shape);
    // Measured from the other side, the point lies on `shape` and the normal points at `other`.
    // Walking the gap along that normal reaches the surface of `other`: from x = 1 with a gap of 3
    // to x = 4, with the normal then turned round.
    return {mirrored.distance, mirrored.point + mirrored.normal * mirrored.distance, -mirrored.normal};
}

// The gap is a convex function of the distance travelled, so stepping to where its tangent reaches zero never
// overshoots, and a gap that has stopped closing never closes again.
std::optional<Proximity> Sweep(const Convex& shape, Vec3 direction, float maxDistance, const Convex& other) {
    if (shape.core == Convex::Core::Point && shape.radius == 0 && other.core == Convex::Core::Triangle) {
        return RayToTriangle({shape.center, direction}, maxDistance, other);
    }
    float travelled = 0;
    for (int step = 0; step < kMaxSweepSteps; ++step) {
        const Proximity gap = Separate(shape.MovedBy(direction * travelled), other);
        const float closing = -Dot(direction, gap.normal);
        // Tested before the touch, so that a shape resting on a surface can slide along it or
        // leave. Only the first step can tell a start inside from an arrival.
        if (closing <= 0 || (step == 0 && gap.distance < -kTouchTolerance)) return std::nullopt;
        if (gap.distance <= kTouchTolerance) return Proximity{travelled, gap.point, gap.normal};
        // A gap of 4 that closes at half the speed of travel allows a step of 8.
        travelled += gap.distance / closing;
        if (travelled > maxDistance) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace Engine
