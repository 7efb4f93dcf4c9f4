// What a player's kart is built from on every client: the ten arguments of the remote call "Setup".
// A peer may send anything, so whatever is mistyped, unreadable or out of range stands for its default.
#pragma once

#include "collection/cards/TeamPart.h"
#include "progression/hub/Unlockables.h"
#include "protocol/Value.h"
#include "race/flow/TrackData.h"

namespace ZurazUdez::MultiPlayer {

struct KartSetup {
    // How the default tires are sent, as the team writes them. A number ending in 99 is read as the same.
    static constexpr int kDefaultTires = -1, kDefaultTiresNumber = 99;

    // The local player's, as they left the main menu.
    static KartSetup& Own() { return Shared<KartSetup>(); }
    static KartSetup FromArguments(std::span<const Protocol::Value> arguments);
    Protocol::Values ToArguments() const;

    // With copies of the roster's entries, so that nothing of another player's stays behind in it.
    void FillTicket(TrackData& ticket) const;

    // A place in the roster, and upgrades as JSON.
    int characterIndex = 0;
    std::string characterUpgradeInfo;
    int kartIndex = 0;
    std::string kartUpgradeInfo;
    // Counted from the first after the default ones, which are -1.
    int tiresIndex = kDefaultTires;
    std::string tiresUpgradeInfo;
    std::string avatarSkin;
    std::string kartCustomizationString;
    int level = 0;
    // The XP, that of the next level and that of the last, joined by commas.
    std::string xpString;
};

std::string UpgradesToJson(const Unlockables& upgrades);

}  // namespace ZurazUdez::MultiPlayer
