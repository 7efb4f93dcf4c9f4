#include "drive/autopilot/ItemTactics.h"

#include "race/flow/GameManager.h"
#include "race/items/homing/Follower.h"
#include "race/kart/BaseKart.h"

namespace ZurazUdez::Drive {
namespace {

// Distances in units along the road. A homing item this near is about to strike.
constexpr float kThreatRange = 45;
// Out of the lead, a rival this close behind is about to strike. In the lead a shield is kept for what homes in.
constexpr float kGuardRange = 10;
constexpr float kRamRange = 8;
// Where a throw comes down: beyond the nearest, behind the furthest.
constexpr float kThrowNearest = 15, kThrowFurthest = 50;
// From the lead, a throw lies in the way of a rival this close behind.
constexpr float kMineRange = 30;
constexpr float kDropRange = 25;
constexpr float kNearRange = 15, kBesideRange = 4;
// A boost is wasted on a bend sharper than this.
constexpr float kStraightEnough = 20;
constexpr float kBendLookSeconds = 2;

}  // namespace

Tactic TacticFor(EPowerUps kind) {
    switch (kind) {
        case EPowerUps::CottonCandy:
        case EPowerUps::RentMoney: return Tactic::Guard;
        case EPowerUps::Balero:
        case EPowerUps::GoldShield:
        case EPowerUps::Horn:
        case EPowerUps::IronSkillet:
        case EPowerUps::Trompo: return Tactic::Ram;
        case EPowerUps::Chipote:
        case EPowerUps::Cupcake:
        case EPowerUps::GasTank:
        case EPowerUps::Newspaper:
        case EPowerUps::Pinata:
        case EPowerUps::Pumpkin: return Tactic::ThrowAhead;
        case EPowerUps::Marbles: return Tactic::DropBehind;
        case EPowerUps::Ball:
        case EPowerUps::BoxingGlove:
        case EPowerUps::Calavera:
        case EPowerUps::Stomp:
        case EPowerUps::Yoyo: return Tactic::NearAhead;
        case EPowerUps::Flowers: return Tactic::NearBehind;
        case EPowerUps::Rocket: return Tactic::ChaseAhead;
        case EPowerUps::Chancla: return Tactic::ChaseLeader;
        case EPowerUps::SuperTorta:
        case EPowerUps::Torta: return Tactic::Boost;
        case EPowerUps::ConfusingBirds:
        case EPowerUps::GenericSpecial:
        case EPowerUps::Health:
        case EPowerUps::Potion:
        case EPowerUps::SurpriseBox: return Tactic::AtOnce;
    }
    return Tactic::AtOnce;
}

Surroundings Survey(const BaseKart& kart, const RoadView& road) {
    Surroundings around{.isLeading = kart.GetRank() == 0, .bendAhead = road.Bend(0, kart.Speed() * kBendLookSeconds)};
    for (const BaseKart* other : GameManager::Instance()->Karts()) {
        if (!other || other == &kart) continue;
        const float ahead = road.PlaceOf(other->Pose()).ahead;
        ahead >= 0 ? around.ahead = std::min(around.ahead, ahead) : around.behind = std::min(around.behind, -ahead);
    }
    // The HUD shows a sign for each homing item that is after the player.
    for (const Follower* item : FindComponents<Follower>()) {
        if (!item->UIWarning) continue;
        around.threat = std::min(around.threat, Distance(item->Pose().Position(), kart.Pose().Position()));
    }
    return around;
}

bool IsTimeToUse(Tactic tactic, const Surroundings& around) {
    const bool isThreatened = around.threat < kThreatRange;
    switch (tactic) {
        case Tactic::AtOnce: return true;
        case Tactic::Guard: return isThreatened || (!around.isLeading && around.behind < kGuardRange);
        case Tactic::Ram: return isThreatened || std::min(around.ahead, around.behind) < kRamRange;
        case Tactic::ThrowAhead:
            return (around.ahead > kThrowNearest && around.ahead < kThrowFurthest) ||
                   (around.isLeading && around.behind < kMineRange);
        case Tactic::DropBehind: return around.behind < kDropRange;
        case Tactic::NearAhead: return around.ahead < kNearRange || around.behind < kBesideRange;
        case Tactic::NearBehind: return around.behind < kNearRange;
        case Tactic::ChaseAhead:
        case Tactic::ChaseLeader: return !around.isLeading;
        case Tactic::Boost: return std::abs(around.bendAhead) < kStraightEnough;
    }
    return true;
}

}  // namespace ZurazUdez::Drive
