// A new player's first minutes on a disk that fails each write, fsync and rename of a file once in turn, and with the
// game killed at each of them: nothing is lost, and nothing is paid twice.
#include <gmock/gmock.h>

#include <deque>
#include <map>

#include "app/PreferenceKeys.h"
#include "app/save/DataManager.h"
#include "app/save/SaveFormat.h"
#include "engine/core/Strings.h"
#include "engine/storage/StorageFaults.h"
#include "support/Journey.h"

namespace ZurazUdez::Drive {
namespace {

namespace fs = std::filesystem;

// Each test takes every such call, so that each stays short and all of them together take every one.
constexpr int kShares = 12;

// The journey is played in launches of the game, each on the data folder that the one before it left. A launch begins
// at a time of its own, whenever the one before it ended, so that it depends on nothing but that folder: a faulted
// run can start from the folder of the run without a fault, and one that leaves the same folder at the end of a
// launch goes on as that run does.
struct Launch {
    std::string_view date;
    std::string script;
};

// The age gate, the tutorial race and the menu's first visit with the day's reward; the first cup race; a restart.
const Launch kLaunches[]{
    {"2027-01-06T10:00:00Z", "include NewPlayer.drive\ninclude Tutorial.drive\nhome\n"},
    {"2027-01-06T11:00:00Z",
     "home\npress Close\ninclude FirstCupRace.drive\npress NameLater\npress CollectLevel\nwait 2\n"},
    {"2027-01-06T12:00:00Z", "home\nwait 2\n"},
};
constexpr int kLaunchCount = std::size(kLaunches);
// The first launch's calls up to the menu's first visit.
const std::string kToTheMenu = "include NewPlayer.drive\ninclude Tutorial.drive\n";

// What a run leaves in its data folder, as the player would find it at the next start.
struct Kept {
    Json save, preferences;

    // The backend names each new player afresh.
    static Kept Of(const fs::path& folder) {
        Kept kept;
        if (const auto bytes = ReadFile(folder / DataManager::kFileName)) {
            kept.save = SaveToJson(DecodeSave(*bytes));
            kept.save.erase("playerID");
        }
        if (const auto text = ReadFile(folder / "preferences.json")) {
            const Json stored = Json::parse(*text);
            // Whether the backend holds the last change follows the uploads, which a failed write puts off.
            for (const auto& [key, value] : stored.items()) {
                if (!key.starts_with("PlayerID@") && key != PreferenceKeys::kSaveUnacknowledged)
                    kept.preferences[key] = value;
            }
        }
        return kept;
    }

    bool operator==(const Kept&) const = default;
};

// All that a launch reads from the folder, but for the backend's accounts, which each run makes afresh.
struct Folder {
    Kept kept;
    std::map<std::string, std::string> otherFiles;

    static Folder Of(const fs::path& folder) {
        Folder found{.kept = Kept::Of(folder)};
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name != DataManager::kFileName && name != "preferences.json")
                found.otherFiles[name] = ReadFile(entry.path()).value_or("");
        }
        return found;
    }

    bool operator==(const Folder&) const = default;
};

DriverOptions Options(const fs::path& folder, int launch) {
    DriverOptions options{.date = std::string(kLaunches[launch].date)};
    options.game.dataFolder = folder;
    return options;
}

class StorageFaults : public testing::TestWithParam<int> {
protected:
    ~StorageFaults() override { Engine::StorageFaults::Disarm(); }

    // Plays the run without a fault, keeping the folder as each launch begins and ends, and counting the calls of each
    // launch, its quitting included.
    void RunWithoutFault() {
        const TemporaryFolder folder;
        for (int launch = 0; launch < kLaunchCount; ++launch) {
            fs::copy(folder.Path(), before.emplace_back().Path(), fs::copy_options::recursive);
            Engine::StorageFaults::Arm({});
            {
                Driver driver(Options(folder.Path(), launch));
                if (launch == 0) {
                    Play(driver, kToTheMenu);
                    toTheMenuCalls = Engine::StorageFaults::CallsCounted();
                    Play(driver, "home\n");
                } else {
                    Play(driver, kLaunches[launch].script);
                }
            }
            launchStarts.push_back(launchStarts.empty() ? 0 : launchStarts.back() + launchCalls.back());
            launchCalls.push_back(Engine::StorageFaults::CallsCounted());
            afterLaunch.push_back(Folder::Of(folder.Path()));
        }
        baseline = afterLaunch.back().kept;
    }

    int TotalCalls() const { return launchStarts.back() + launchCalls.back(); }
    int LaunchOf(int call) const {
        return static_cast<int>(std::ranges::upper_bound(launchStarts, call - 1) - launchStarts.begin()) - 1;
    }
    // The folder as the run without a fault began that launch.
    const fs::path& FolderBefore(int launch) const { return before[launch].Path(); }

    // That launch, run by a game of its own from the folder that the run without a fault began it with, is killed
    // just before the call.
    void RunKilledAt(const fs::path& folder, int call) const {
        const int launch = LaunchOf(call);
        fs::copy(FolderBefore(launch), folder, fs::copy_options::recursive);
        const std::string lines =
            ReplaceAll(kLaunches[launch].script, "include ",
                       fmt::format("include {}/", (ProjectFolder() / "tests/journeys/steps").string()));
        ASSERT_TRUE(PlayKilledAt(lines, kLaunches[launch].date, folder, call - launchStarts[launch]))
            << "the game was not killed at call " << call;
    }

    bool IsOwnShare(int call) const { return call % kShares == GetParam(); }

    static std::vector<fs::path> SetAside(const fs::path& folder) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
        }
        return found;
    }

    // The run without a fault's folder as each launch began, and what each left.
    std::deque<TemporaryFolder> before;
    std::vector<int> launchStarts, launchCalls;
    std::vector<Folder> afterLaunch;
    int toTheMenuCalls = 0;
    Kept baseline;
};

TEST_P(StorageFaults, EachWriteThatFailsOnceEndsInTheGameOfTheRunWithout) {
    RunWithoutFault();
    ASSERT_GT(TotalCalls(), 0);
    for (int call = 1; call <= TotalCalls(); ++call) {
        if (!IsOwnShare(call)) continue;
        const TemporaryFolder folder;
        const int error = call % 2 ? ENOSPC : EIO;
        int launch = LaunchOf(call);
        fs::copy(FolderBefore(launch), folder.Path(), fs::copy_options::recursive);
        Engine::StorageFaults::Arm({.failAt = call - launchStarts[launch], .error = error});
        // Once a launch ends with the folder that it ends with without a fault, the rest of the run is that run's.
        for (; launch < kLaunchCount; ++launch) {
            {
                Driver driver(Options(folder.Path(), launch));
                Play(driver, kLaunches[launch].script);
            }
            Engine::StorageFaults::Arm({});
            if (Folder::Of(folder.Path()) == afterLaunch[launch]) break;
        }
        const Kept kept = Kept::Of(folder.Path());
        const Kept& expected = launch < kLaunchCount ? afterLaunch[launch].kept : baseline;
        // Missions included: a failed write keeps the save in memory, and nothing that the kart does after its finish
        // counts for one, so no count comes back higher than without the fault.
        EXPECT_EQ(kept, expected) << "call " << call << ": " << Json::diff(expected.save, kept.save).dump() << " "
                                  << Json::diff(expected.preferences, kept.preferences).dump();
        EXPECT_THAT(SetAside(folder.Path()), testing::IsEmpty()) << "call " << call;
    }
}

// What the day's reward is judged by: the wallet, the lifetime counters and the calendar's day.
Json Earnings(const Json& save) {
    return {save.at("coins"), save.at("gems"), save.at("playerStatistics"), save.at("lastLoginData").at("daysInARow")};
}

TEST_P(StorageFaults, AGameKilledAtAnyWriteStartsAgainWithTheOldStateOrTheNewAndPaysTheDayOnce) {
    RunWithoutFault();
    for (int call = 1; call <= TotalCalls(); ++call) {
        if (!IsOwnShare(call)) continue;
        const TemporaryFolder parent;
        const fs::path folder = parent.Path() / "data";
        RunKilledAt(folder, call);
        // A save and preferences that are read whole, or none yet.
        ASSERT_NO_THROW(Kept::Of(folder)) << "call " << call;
        EXPECT_THAT(SetAside(folder), testing::IsEmpty()) << "call " << call;
        if (call <= toTheMenuCalls) continue;

        Driver driver(Options(folder, LaunchOf(call)));
        if (LaunchOf(call) == 0) {
            // Killed on the menu's first visit: starting again ends as that visit did, with the day paid once.
            Play(driver, "home\n");
            EXPECT_EQ(Earnings(Kept::Of(folder).save), Earnings(afterLaunch[0].kept.save)) << "call " << call;
        } else {
            // Later, the day is paid already.
            driver.UntilScene("Main Menu");
            driver.Wait(2);
            EXPECT_FALSE(driver.CanReach("ClaimDailyReward")) << "call " << call;
            EXPECT_EQ(DataManager::LocalData().lastLoginData->daysInARow, 1) << "call " << call;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, StorageFaults, testing::Range(0, kShares));

}  // namespace
}  // namespace ZurazUdez::Drive
