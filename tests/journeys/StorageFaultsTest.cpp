// A new player's first minutes on a disk that fails each write, fsync and rename of a file once in turn, and with the
// game killed at each of them: nothing is lost, and nothing is paid twice.
#include <gmock/gmock.h>

#include "app/save/DataManager.h"
#include "app/save/SaveFormat.h"
#include "engine/core/Strings.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StorageFaults.h"
#include "support/ChildProcess.h"
#include "support/Journey.h"

namespace ZurazUdez::Drive {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDate = "2027-01-06T10:00:00Z";
// Each test takes every such call, so that each stays short and all of them together take every one.
constexpr int kShares = 12;

// The age gate and the tutorial race, the menu's first visit with the day's reward, the first cup race, a restart.
const std::string kToTheMenu = R"(include NewPlayer.drive
include Tutorial.drive
)";
const std::string kFirstVisit = "home\n";
const std::string kFirstCupRace = R"(press Close
include FirstCupRace.drive
press NameLater
press CollectLevel
wait 2
restart
home
wait 2
)";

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
            for (const auto& [key, value] : stored.items()) {
                if (!key.starts_with("PlayerID@")) kept.preferences[key] = value;
            }
        }
        return kept;
    }

    bool operator==(const Kept&) const = default;
};

class StorageFaults : public testing::TestWithParam<int> {
protected:
    ~StorageFaults() override { Engine::StorageFaults::Disarm(); }

    // Counts the calls of each part, and keeps what the run without a fault leaves.
    void RunWithoutFault() {
        Engine::StorageFaults::Arm({});
        Driver driver(Options(baselineFolder.Path()));
        for (const std::string* part : {&kToTheMenu, &kFirstVisit, &kFirstCupRace}) {
            Play(driver, *part);
            partEnds.push_back(Engine::StorageFaults::CallsCounted());
            afterPart.push_back(Kept::Of(baselineFolder.Path()));
        }
        baseline = afterPart.back();
    }

    // The whole journey, run by a game of its own, which is killed just before that call.
    static void RunKilledAt(const fs::path& folder, int call) {
        const fs::path script = folder.parent_path() / "journey.drive";
        std::string lines = kToTheMenu + kFirstVisit + kFirstCupRace;
        lines = ReplaceAll(lines, "include ",
                           fmt::format("include {}/", (ProjectFolder() / "tests/journeys/steps").string()));
        ASSERT_TRUE(WriteFileAtomically(script, lines));
        ChildProcess game("zuraz-drive", {"--date", std::string(kDate), "--data-dir", folder.string(), "--storage-kill",
                                          std::to_string(call), "script", script.string()});
        while (game.ReadLine()) {
        }
        ASSERT_EQ(game.Wait(), -1) << "the game was not killed at call " << call;
    }

    bool IsOwnShare(int call) const { return call % kShares == GetParam(); }

    static DriverOptions Options(const fs::path& folder) {
        DriverOptions options{.date = std::string(kDate)};
        options.game.dataFolder = folder;
        return options;
    }

    static std::vector<fs::path> SetAside(const fs::path& folder) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
        }
        return found;
    }

    TemporaryFolder baselineFolder;
    std::vector<int> partEnds;
    std::vector<Kept> afterPart;
    Kept baseline;
};

// The missions that a kart counts after it has crossed the finish line live in memory only: the menu's reload drops
// them after a clean run, while a failed write keeps them. Every other figure must come out the same.
Kept WithoutMissions(Kept kept) {
    kept.save.erase("missionProgressSerialized");
    return kept;
}

TEST_P(StorageFaults, EachWriteThatFailsOnceEndsInTheGameOfTheRunWithout) {
    RunWithoutFault();
    ASSERT_GT(partEnds.back(), 0);
    const auto missions = [](const Kept& kept) {
        return Framework::SerializableDictionary<std::string, int>::FromJson(
            kept.save.value("missionProgressSerialized", ""));
    };
    for (int call = 1; call <= partEnds.back(); ++call) {
        if (!IsOwnShare(call)) continue;
        const TemporaryFolder folder;
        const int error = call % 2 ? ENOSPC : EIO;
        {
            Engine::StorageFaults::Arm({.failAt = call, .error = error});
            Driver driver(Options(folder.Path()));
            Play(driver, kToTheMenu + kFirstVisit + kFirstCupRace);
        }
        const Kept kept = Kept::Of(folder.Path());
        EXPECT_EQ(WithoutMissions(kept), WithoutMissions(baseline))
            << "call " << call << ": " << Json::diff(baseline.save, kept.save).dump() << " "
            << Json::diff(baseline.preferences, kept.preferences).dump();
        for (const auto& [mission, count] : missions(baseline)) {
            // Only "no lower" while the race counts missions after the finish line that a failed write keeps and a
            // clean run drops: once the finish settles them in its one save, this becomes EXPECT_EQ.
            EXPECT_GE(missions(kept).GetOr(mission), count) << "call " << call << ": " << mission;
        }
        EXPECT_THAT(SetAside(folder.Path()), testing::IsEmpty()) << "call " << call;
    }
}

// What the day's reward is judged by: the wallet, the lifetime counters and the calendar's day.
Json Earnings(const Json& save) {
    return {save.at("coins"), save.at("gems"), save.at("playerStatistics"), save.at("lastLoginData").at("daysInARow")};
}

TEST_P(StorageFaults, AGameKilledAtAnyWriteStartsAgainWithTheOldStateOrTheNewAndPaysTheDayOnce) {
    RunWithoutFault();
    for (int call = 1; call <= partEnds.back(); ++call) {
        if (!IsOwnShare(call)) continue;
        const TemporaryFolder parent;
        const fs::path folder = parent.Path() / "data";
        RunKilledAt(folder, call);
        // A save and preferences that are read whole, or none yet.
        ASSERT_NO_THROW(Kept::Of(folder)) << "call " << call;
        EXPECT_THAT(SetAside(folder), testing::IsEmpty()) << "call " << call;
        if (call <= partEnds[0]) continue;

        Driver driver(Options(folder));
        if (call <= partEnds[1]) {
            // Killed on the menu's first visit: starting again ends as that visit did, with the day paid once.
            Play(driver, kFirstVisit);
            EXPECT_EQ(Earnings(Kept::Of(folder).save), Earnings(afterPart[1].save)) << "call " << call;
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
