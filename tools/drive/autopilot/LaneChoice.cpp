#include "drive/autopilot/LaneChoice.h"

#include "engine/physics/ColliderShapes.h"
#include "engine/physics/Physics.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RaceStats.h"
#include "race/kart/BaseKart.h"

namespace ZurazUdez::Drive {
namespace {

constexpr float kSight = 110;
constexpr float kKartHalfWidth = 1.45f;
// Harm may move, or be swept into by a drift.
constexpr float kBerth = 1.5f;
// Between the middle of the kart and the edge of the road.
constexpr float kEdgeMargin = 4.5f;
constexpr float kLaneSpacing = 1;
// How far it can move sideways for each unit that it drives.
constexpr float kAgility = 0.5f;
// A thing counts half as much for each such distance that it lies further off.
constexpr float kHalvingDistance = 22;
// How far to either side a drift may carry it, and how far ahead it slides it across the whole road.
constexpr float kDriftSweep = 8, kDriftReach = 60;
// A bend of this many degrees within sight is taken that far towards the inside.
constexpr float kFullBend = 35, kRacingLineShare = 0.55f;

// Worths, against a cost for each unit away from the racing line and from where the kart is.
constexpr float kEssential = 400, kBoost = 40, kItemBox = 30, kCoin = 4, kHarm = -80, kSlowGround = -40, kRival = -8;
constexpr float kOffLineCost = 0.12f, kSwerveCost = 0.05f;

struct Sighting {
    float right, halfWidth, worth;
};

float WorthOf(const Collider& collider, bool keepsItem) {
    const std::string& tag = collider.Tag();
    if (tag == "Booster" || tag == "Ramp") return kBoost;
    if (tag == "SlowDowner") return kSlowGround;
    if (tag == "HitObj" || tag == "Obstacle") return kHarm;
    // As a trigger it is a shield, perhaps its own.
    if (tag == "Powerup") return collider.isTrigger ? 0 : kHarm;
    if (tag == BaseKart::kRivalTag) return kRival;
    if (tag != "Item") return 0;
    const std::string& name = collider.Object().Name();
    if (Contains(name, "Special Coin") || Contains(name, "Clock") || Contains(name, "Flags")) return kEssential;
    if (!Contains(name, "Barrel")) return kCoin;
    // A barrel would swap the item that it keeps for a roll of the dice.
    return keepsItem ? 0 : kItemBox;
}

float ScoreOf(float lane, const Sighting& thing) {
    const float miss = std::abs(lane - thing.right);
    // A prize is aimed at squarely, and harm is given a wide berth.
    if (thing.worth > 0) return thing.worth * Clamp01(1 - miss * miss / (thing.halfWidth * thing.halfWidth));
    return thing.worth * Clamp01((thing.halfWidth + 2 * kKartHalfWidth + kBerth - miss) / kKartHalfWidth);
}

}  // namespace

Lane ChooseLane(const RoadView& road, bool keepsItem) {
    // The next special coin may lie just out of sight.
    Lane best{.needsCare = RaceManager::Current()->RaceStats().maxSpecialCoins > 0};
    std::vector<Sighting> sightings;
    const LayerMask notScenery = ~LayerMask::Named({"Track", "Walls"});
    for (const Collider* collider : Physics::OverlapSphere(road.Middle(kSight / 2), kSight * 0.6f, notScenery)) {
        const float worth = WorthOf(*collider, keepsItem);
        // A mesh is a whole verge, and no thing in one place.
        if (worth == 0 || !collider->GetComponent<ConvexCollider>()) continue;
        const auto [ahead, right] = road.PlaceOf(collider->Pose());
        const Vec3 extents = collider->GetBounds().Extents();
        const float halfWidth = std::min(extents.x, extents.z) + kKartHalfWidth;
        const bool isOutOfReach = std::abs(right - road.Right()) - halfWidth > ahead * kAgility;
        if (ahead < 0 || ahead > kSight || (worth > 0 && isOutOfReach)) continue;
        sightings.push_back({right, halfWidth, worth * std::exp2(-ahead / kHalvingDistance)});
        const bool isInDriftsWay = ahead < kDriftReach || std::abs(right - road.Right()) < kDriftSweep;
        best.needsCare |= worth == kEssential || (worth == kHarm && isInDriftsWay);
    }

    const float edge = road.HalfWidth(kSight / 4) - kEdgeMargin;
    const float racingLine = edge * kRacingLineShare * std::clamp(road.Bend(0, kSight) / kFullBend, -1.f, 1.f);
    float bestScore = -kInfinity;
    for (float lane = -edge; lane <= edge; lane += kLaneSpacing) {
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
