// When a good player presses the item button: a shield is kept for the moment that something comes for the kart, a
// throw waits for a rival within reach ahead, what is dropped waits for one close behind, and a boost for a straight.
#pragma once

#include "drive/autopilot/RoadView.h"
#include "race/items/EPowerUps.h"

namespace ZurazUdez {
class BaseKart;
}

namespace ZurazUdez::Drive {

enum class Tactic {
    AtOnce,
    // It protects: against a homing item on its way, or a rival close behind.
    Guard,
    // It protects, and hurts the karts that it touches.
    Ram,
    // Thrown ahead; from the lead it lies there for those behind.
    ThrowAhead,
    DropBehind,
    // It reaches only a kart close by, ahead or to either side.
    NearAhead,
    NearBehind,
    // Homing items, for the kart just ahead or for the leader: of no use in the lead.
    ChaseAhead,
    ChaseLeader,
    Boost,
};

Tactic TacticFor(EPowerUps kind);
// Worth more than another barrel's roll.
inline bool IsKeptForDefence(Tactic tactic) {
    return tactic == Tactic::Guard || tactic == Tactic::Ram;
}

// What a player sees of the race round their kart.
struct Surroundings {
    // Along the road to the nearest kart ahead and behind, or infinity.
    float ahead = kInfinity, behind = kInfinity;
    bool isLeading = false;
    // A homing item that is after this kart is this near.
    float threat = kInfinity;
    // In degrees, from here to as far as the kart goes in a couple of seconds.
    float bendAhead = 0;
};

Surroundings Survey(const BaseKart& kart, const RoadView& road);

bool IsTimeToUse(Tactic tactic, const Surroundings& around);

}  // namespace ZurazUdez::Drive
