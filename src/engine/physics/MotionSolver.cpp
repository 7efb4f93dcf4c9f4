#include "engine/physics/MotionSolver.h"

#include <cstring>

namespace Engine {
namespace {

// Solids this close count as touching, so that a resting contact does not flicker.
constexpr float kContactGap = 0.02f;
constexpr float kAllowedOverlap = 1e-3f;
// Both are shares of a body's thickness, and together less than all of it.
constexpr float kLongestStride = 0.65f;
constexpr float kLongestShove = 0.3f;
constexpr int kMaxStrides = 256;
constexpr int kMaxPushes = 6;
// Slower impacts, in units a second, do not bounce, so that a body comes to rest.
constexpr float kSlowestBounce = 2;

bool CanBePushed(const Mover* mover) {
    return mover && mover->inverseMass > 0;
}

bool IsFooting(const Mover& mover, Vec3 normal) {
    return normal.y > std::cos(ToRadians(mover.traction.slopeLimit));
}

Vec3 OffsetOf(const Mover* mover) {
    return mover ? mover->offset : Vec3(0);
}

// Bit for bit, so that a gap is measured again whenever the measure could come out any different.
bool IsSame(Vec3 a, Vec3 b) {
    return std::memcmp(&a, &b, sizeof(Vec3)) == 0;
}

Proximity Nearest(Encounter& encounter) {
    const Vec3 offset = encounter.mover->offset, otherOffset = OffsetOf(encounter.otherMover);
    if (const auto& last = encounter.measured;
        last && IsSame(last->offset, offset) && IsSame(last->otherOffset, otherOffset)) {
        return last->gap;
    }
    const Convex shape = encounter.shape.MovedBy(offset - otherOffset);
    Proximity nearest{kInfinity};
    for (const Convex& piece : encounter.otherPieces) {
        const Proximity gap = Separate(shape, piece);
        if (gap.distance < nearest.distance) nearest = gap;
    }
    nearest.point += otherOffset;
    encounter.measured = {offset, otherOffset, nearest};
    return nearest;
}

class Solver {
public:
    Solver(std::span<Mover> movers, std::span<Encounter> encounters, float seconds)
        : movers(movers), encounters(encounters), seconds(seconds) {}

    void Run() {
        const int strides = CountStrides();
        for (int stride = 0; stride < strides; ++stride) {
            for (Mover& mover : movers) mover.offset += mover.travel / static_cast<float>(strides);
            for (Encounter& encounter : encounters) {
                if (IsShoving(encounter)) Shove(encounter);
            }
            // What cannot yield has the last word.
            for (int pushes = 0; pushes < kMaxPushes && PushClear();) ++pushes;
        }
        for (Mover& mover : movers) {
            if (CanBePushed(&mover)) Settle(mover);
        }
        for (Encounter& encounter : encounters) {
            if (!encounter.contact) encounter.contact = FindTouch(encounter);
        }
    }

private:
    static bool IsShoving(const Encounter& encounter) {
        return !encounter.isTrigger && CanBePushed(encounter.mover) && CanBePushed(encounter.otherMover);
    }
    static bool IsBlocking(const Encounter& encounter) {
        return !encounter.isTrigger && CanBePushed(encounter.mover) && !CanBePushed(encounter.otherMover);
    }

    int CountStrides() const {
        float strides = 1;
        for (const Encounter& encounter : encounters) {
            if (encounter.isTrigger || !CanBePushed(encounter.mover)) continue;
            const Vec3 otherTravel = encounter.otherMover ? encounter.otherMover->travel : Vec3(0);
            const float way = Distance(encounter.mover->travel, otherTravel);
            if (way > 0) strides = std::max(strides, way / (encounter.shape.Thickness() * kLongestStride));
        }
        return CeilToInt(std::min<float>(strides, kMaxStrides));
    }

    void Shove(Encounter& encounter) const {
        const Proximity gap = Nearest(encounter);
        if (gap.distance >= 0) return;
        Mover& mover = *encounter.mover;
        Mover& other = *encounter.otherMover;
        const float share = mover.inverseMass / (mover.inverseMass + other.inverseMass);
        const float depth = std::min(-gap.distance, 2 * kLongestShove * encounter.shape.Thickness());
        mover.offset += gap.normal * (depth * share);
        other.offset -= gap.normal * (depth * (1 - share));
        if (encounter.contact) return;

        encounter.contact = gap;
        const float bounciness = std::max(mover.traction.bounciness, other.traction.bounciness);
        const Vec3 impulse =
            Rebound(mover.velocity - other.velocity, mover.travel - other.travel, gap.normal, bounciness);
        mover.velocity += impulse * share;
        other.velocity -= impulse * (1 - share);
    }

    // The change of velocity that stops it running into a surface, and bounces it back.
    Vec3 Rebound(Vec3 velocity, Vec3 travel, Vec3 normal, float bounciness) const {
        const float impact = -Dot(travel, normal) / seconds;
        const float leaving = impact > kSlowestBounce ? impact * bounciness : 0;
        return normal * std::max(0.f, leaving - Dot(velocity, normal));
    }

    // Clears each body of its deepest overlap with each thing that cannot yield. Taking the deepest triangle of a mesh
    // is what keeps a body from catching on the edges between them. False when nothing had to move.
    bool PushClear() const {
        bool pushed = false;
        for (Encounter& encounter : encounters) {
            if (!IsBlocking(encounter)) continue;
            const Proximity gap = Nearest(encounter);
            if (gap.distance > -kAllowedOverlap) continue;
            Mover& mover = *encounter.mover;
            if (IsFooting(mover, gap.normal)) {
                // Straight up, so that a slope neither slows a body nor lets it creep downhill.
                mover.offset.y -= gap.distance / gap.normal.y;
            } else {
                mover.offset -= gap.normal * gap.distance;
                mover.velocity += Rebound(mover.velocity, mover.travel, gap.normal, mover.traction.bounciness);
            }
            if (!encounter.contact) encounter.contact = gap;
            mover.blocked = pushed = true;
        }
        return pushed;
    }

    void Settle(Mover& mover) const {
        const float reach = mover.onGround ? std::max(mover.traction.groundSnap, kContactGap) : kContactGap;
        float drop = kInfinity;
        for (Encounter& encounter : encounters) {
            if (encounter.mover != &mover || !IsBlocking(encounter) || mover.velocity.y > 0) continue;
            const Proximity gap = Nearest(encounter);
            if (IsFooting(mover, gap.normal)) drop = std::min(drop, gap.distance / gap.normal.y);
        }
        mover.onGround = drop <= reach;
        if (mover.onGround) {
            mover.offset.y -= drop;
            mover.velocity.y = 0;
        }
        if (mover.onGround || mover.blocked) {
            mover.velocity -= Flattened(mover.velocity) * Clamp01(mover.traction.friction * seconds);
        }
    }

    // Where two that pass through each other first met on the way.
    static std::optional<Proximity> FindCrossing(const Encounter& encounter) {
        const Vec3 way = encounter.mover->offset - OffsetOf(encounter.otherMover);
        const Vec3 direction = Normalized(way);
        std::optional<Proximity> first;
        for (const Convex& piece : encounter.otherPieces) {
            const float reach = first ? first->distance : Length(way);
            if (const auto touch = Sweep(encounter.shape, direction, reach, piece)) first = touch;
        }
        return first;
    }

    static std::optional<Proximity> FindTouch(Encounter& encounter) {
        if (encounter.isTrigger || !CanBePushed(encounter.mover)) {
            if (const auto crossing = FindCrossing(encounter)) return crossing;
        }
        const Proximity gap = Nearest(encounter);
        return gap.distance <= (encounter.isTrigger ? 0 : kContactGap) ? std::optional(gap) : std::nullopt;
    }

    std::span<Mover> movers;
    std::span<Encounter> encounters;
    float seconds;
};

}  // namespace

void SolveMotion(std::span<Mover> movers, std::span<Encounter> encounters, float seconds) {
    Solver(movers, encounters, seconds).Run();
}

}  // namespace Engine
