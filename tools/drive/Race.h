// One race on autopilot, from the game's own launcher to the results screen, watched and measured.
#pragma once

#include "drive/Driver.h"
#include "engine/core/Json.h"
#include "race/flow/RaceMode.h"
#include "race/track/TrackIds.h"

namespace ZurazUdez::Drive {

struct RaceOptions {
    ETracks track = ETracks::Rio;
    ETrackVariation variation = ETrackVariation::Original;
    ERaceMode mode = ERaceMode::WinTheRace;
    float difficulty = 0.5f;
    // Without it, nobody touches the controls.
    bool autopilot = true;
    Skill skill = Skill::Good;
    // Draws and times every frame of the race.
    bool draw = false;
    // A folder for a picture every five seconds.
    std::filesystem::path shots;
    // Calls the race launcher, for another race than the quick one that the first four fields describe.
    std::function<void()> setUp;
};

// Launches it from wherever the game is, and returns when the track's scene has been loaded, with the seconds that
// took.
double LaunchRace(Driver& driver, const RaceOptions& options);
// The whole race. docs/driver.md describes the answer.
Json RunRace(Driver& driver, const RaceOptions& options);

}  // namespace ZurazUdez::Drive
