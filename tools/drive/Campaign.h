// The campaign's share of the content check, and the sweep that races all of it.
#pragma once

#include "drive/Driver.h"
#include "engine/core/Json.h"
#include "modes/cups/CupData.h"

namespace ZurazUdez::Drive {

// The cups are those of ECups, in order, each open to a player who wins two barrels a race, and every hint of the
// menu names a control. Adds the count of cups.
void CheckCampaign(Json& counts);

struct SweepOptions {
    // The goes that a level has at earning a barrel.
    int tries = 3;
    Skill skill = Skill::Good;
    // The cups raced: `count` of them from `first` on, in the order of ECups.
    ECups first = ECups::CupA;
    size_t count = EnumCount<ECups>();
};

// Races the levels on autopilot, with a team that grows as a player's would, and hands over each outcome.
// A level that earns no barrel in all its goes is logged as an error.
void SweepCampaign(const DriverOptions& options, const SweepOptions& sweep,
                   const std::function<void(const Json&)>& report);

}  // namespace ZurazUdez::Drive
