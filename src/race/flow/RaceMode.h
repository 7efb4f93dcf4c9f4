// The rules under which a race is run, and what each of them changes about the track, the field and the clock.
#pragma once

namespace ZurazUdez {

enum class ERaceMode { WinTheRace, TimeAttack, PassTheFlags, Mirror, CollectCoins, TimeTrial };

// Rivals come with item boxes, and with gold barrels for the first places. Without them the player is alone.
constexpr bool HasRivals(ERaceMode mode) {
    return mode == ERaceMode::WinTheRace || mode == ERaceMode::PassTheFlags || mode == ERaceMode::Mirror;
}

constexpr bool IsSingleLap(ERaceMode mode) {
    return mode == ERaceMode::CollectCoins || mode == ERaceMode::TimeTrial;
}

}  // namespace ZurazUdez
