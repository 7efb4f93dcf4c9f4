// What the finish paid for one race. The screens that come after it (the results, the cup screen, the level-up
// popups of the menu and of the arcade) show it and pay nothing themselves, so a game closed on any of them keeps it.
#pragma once

#include <optional>

namespace ZurazUdez {

struct SettledRace {
    struct Level {
        // From 0.
        int level = 0;
        // Paid with the level, as was its free card pack.
        int coins = 0;
    };

    // The race has been paid, and must never be again.
    bool isSettled = false;
    int xp = 0;
    // Only when the race crossed a level.
    std::optional<Level> levelUp;
    // The last race of a cup was played for the first time.
    bool isLastCupRaceFirstPlayed = false;
    // What the race adds to the arcade series' score: nothing off the podium, nor for a race whose points are in.
    int arcadePoints = 0;
};

}  // namespace ZurazUdez
