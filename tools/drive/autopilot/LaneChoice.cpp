#include "drive/autopilot/LaneChoice.h"

#include "engine/physics/Physics.h"
#include "race/kart/KartTrackProgress.h"
#include "race/track/Waypoint.h"

namespace ZurazUdez::Drive {
namespace {

constexpr float kSight = 110;
constexpr float kKartHalfWidth = 1.45f;
// Kept free between the kart and the ends of the gates.
constexpr float kEdgeMargin = 1.5f;
constexpr float kLaneSpacing = 1;
// How far it can move sideways for each unit that it drives.
constexpr float kAgility = 0.5f;
// A thing counts half as much for each such distance that it lies further off.
constexpr float kHalvingDistance = 22;
// How far to either side a drift may carry it.
constexpr float kDriftSweep = 8;
// A bend of this many degrees within sight is taken on the very inside.
constexpr float kFullBend = 35;

// Worths, against a cost for each unit away from the racing line and from where the kart is.
constexpr float kEssential = 400, kBoost = 40, kItemBox = 30, kCoin = 4, kHarm = -80, kSlowGround = -40, kRival = -8;
constexpr float kOffLineCost = 0.12f, kSwerveCost = 0.05f;

struct Sighting {
    float right, halfWidth, worth;
};

float WorthOf(const Collider& collider) {
    const std::string& tag = collider.Tag();
    if (tag == "Booster" || tag == "Ramp") return kBoost;
    if (tag == "SlowDowner") return kSlowGround;
    if (tag == "HitObj" || tag == "Obstacle" || tag == "Powerup") return kHarm;
    if (tag == BaseKart::kRivalTag) return kRival;
    if (tag != "Item") return 0;
    const std::string& name = collider.Object().Name();
    if (Contains(name, "Special Coin") || Contains(name, "Clock") || Contains(name, "Flags")) return kEssential;
    return Contains(name, "Barrel") ? kItemBox : kCoin;
}

float ScoreOf(float lane, const Sighting& thing) {
    const float miss = std::abs(lane - thing.right);
    // A prize is aimed at squarely, and harm is given a wide berth.
    if (thing.worth > 0) return thing.worth * Clamp01(1 - miss * miss / (thing.halfWidth * thing.halfWidth));
    return thing.worth * Clamp01((thing.halfWidth + 2 * kKartHalfWidth - miss) / kKartHalfWidth);
}

}  // namespace

Lane ChooseLane(BaseKart& kart, const RoadView& road) {
    Lane best;
    std::vector<Sighting> sightings;
    const LayerMask notScenery = ~LayerMask::Named({"Track", "Walls"});
    for (const Collider* collider : Physics::OverlapSphere(road.Middle(kSight / 2), kSight * 0.6f, notScenery)) {
        const float worth = WorthOf(*collider);
        if (worth == 0) continue;
        const auto [ahead, right] = road.PlaceOf(collider->Pose());
        const Vec3 extents = collider->GetBounds().Extents();
        const float halfWidth = std::min(extents.x, extents.z) + kKartHalfWidth;
        const bool isOutOfReach = std::abs(right - road.Right()) - halfWidth > ahead * kAgility;
        if (ahead < 0 || ahead > kSight || (worth > 0 && isOutOfReach)) continue;
        sightings.push_back({right, halfWidth, worth * std::exp2(-ahead / kHalvingDistance)});
        best.needsCare |= worth == kEssential || (worth == kHarm && std::abs(right - road.Right()) < kDriftSweep);
    }

    const Waypoint& gate = *kart.TrackProgress()->CurrentWaypoint();
    const float edge = Distance(gate.Left(), gate.Right()) / 2;
    const float racingLine = (edge - kEdgeMargin) * std::clamp(road.Bend(0, kSight) / kFullBend, -1.f, 1.f) * 0.6f;
    float bestScore = -kInfinity;
    for (float lane = kEdgeMargin - edge; lane <= edge - kEdgeMargin; lane += kLaneSpacing) {
        float score = -kOffLineCost * std::abs(lane - racingLine) - kSwerveCost * std::abs(lane - road.Right());
        for (const Sighting& thing : sightings) score += ScoreOf(lane, thing);
        if (score > bestScore) {
            bestScore = score;
            best.right = lane;
        }
    }
    return best;
}

}  // namespace ZurazUdez::Drive
