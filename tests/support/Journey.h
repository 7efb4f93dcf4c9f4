// What the journeys do with the driver besides a single press: several lines of script, a row of presses, a second tap;
// and how they fail on an error that the game logs.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "drive/Script.h"
#include "engine/core/Files.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Queries.h"
#include "support/ChildProcess.h"

namespace ZurazUdez::Drive {

// While it lives, each error that is logged fails the running test and is shown in it. Declare it before the driver,
// so that the driver's quitting is watched too.
class FailOnErrors {
public:
    FailOnErrors() {
        Log::SetSink([](Log::Level level, std::string_view line) { EXPECT_NE(level, Log::Level::Error) << line; });
    }
    ~FailOnErrors() { Log::SetSink({}); }
    FailOnErrors(const FailOnErrors&) = delete;
    FailOnErrors& operator=(const FailOnErrors&) = delete;
};

// Runs the lines as a script whose `include`s name the shared steps in tests/journeys/steps.
inline void Play(Driver& driver, const std::string& lines) {
    Script script(driver);
    script.scriptFolder = ProjectFolder() / "tests/journeys/steps";
    std::istringstream stream(lines);
    script.Run(stream);
}

inline void Press(Driver& driver, std::initializer_list<std::string_view> controls) {
    for (const std::string_view control : controls) driver.Press(control);
}

// Taps the control once it is at rest, and again at the same point: the second tap lands on whatever is there by then.
inline void PressTwice(Driver& driver, std::string_view control) {
    driver.Until([&] { return driver.CanReach(control); }, control);
    driver.Wait(1);
    const Vec2 point = Driver::Flipped(TapPoint(Driver::FindByPath(control)).value());
    driver.TapAt(point);
    driver.TapAt(point);
}

// Plays the lines in a game of its own, on that data folder and at that date, and kills it just before its `call`th
// call to storage, as a power cut would. False when the game ended without being killed.
inline bool PlayKilledAt(const std::string& lines, std::string_view date, const std::filesystem::path& folder,
                         int call) {
    // Beside no other test's script: tests run at once.
    const TemporaryFolder scripts;
    const std::filesystem::path script = scripts.Path() / "journey.drive";
    if (!WriteFileAtomically(script, lines)) throw std::runtime_error("Cannot write " + script.string());
    ChildProcess game("zuraz-drive", {"--date", std::string(date), "--data-dir", folder.string(), "--storage-kill",
                                      std::to_string(call), "script", script.string()});
    while (game.ReadLine()) {
    }
    return game.Wait() == -1;
}

}  // namespace ZurazUdez::Drive
