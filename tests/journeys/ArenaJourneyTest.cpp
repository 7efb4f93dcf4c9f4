// Four games and a server, each a process of its own, play a match by taps and in real time. Two players never steer,
// so the walls and the ring end it within about a minute. Every wait is for something to happen, never for a time.
#include <gmock/gmock.h>

#include <future>

#include "drive/Script.h"
#include "engine/core/Json.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RaceStats.h"
#include "race/items/KartPowerupUsage.h"
#include "server/Endpoint.h"
#include "server/ServerProcess.h"
#include "services/rooms/Network.h"
#include "support/LossyProxy.h"

namespace ZurazUdez::Drive {
namespace {

using Ranking = std::vector<std::string>;

constexpr std::string_view kLogIn = R"(
include "{steps}/Menu.drive"
press OpenArena
press Nickname
type {name}
press Connect
)";
constexpr std::string_view kHost = R"(
press OpenCreateRoom
press Create
press NextArena
until text Bea 600
until text Ciro 600
until text Dora 600
press Ready
press StartMatch 600
)";
constexpr std::string_view kJoin = R"(
press OpenRoomList
press Join 600
press Ready
)";
// The first answer with a value shows that the match is under way, and the first with texts is the ranking.
constexpr std::string_view kPlay = R"(
until scene "Arena Crater" 600
until text 4/4 600
autopilot {steers}
until text GO 600
wait 4
get Match MultiplayerMatchManager gameStarted
{watch}wait 10
autopilot {steersOn}
until control Continue 600
texts
press Continue
until control QuickMatch
)";

// The frames in which the host notes where its kart is, and the last player, who stands still, where it is shown. The
// typed nickname follows the save's name, which the field holds at first.
constexpr int kWatchedFrames = 600;
constexpr std::string_view kHostsNickname = "relámpagoAna";

float PathLength(const std::vector<Vec3>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += Length(path[i] - path[i - 1]);
    return length;
}

class ArenaJourney : public testing::Test {
protected:
    void StartPlayers(const std::string& rooms, bool watchTheHost = false) {
        std::string watch;
        for (int frame = 0; watchTheHost && frame < kWatchedFrames; ++frame)
            watch += fmt::format("get \"{}\" Transform position\nwait 0.0167\n", kHostsNickname);
        for (const std::string name : {"Ana", "Bea", "Ciro", "Dora"}) {
            const std::string script = fmt::format(
                fmt::runtime(fmt::format("{}{}{}", kLogIn, name == "Ana" ? kHost : kJoin, kPlay)),
                fmt::arg("steps", (ProjectFolder() / "tests/journeys/steps").string()), fmt::arg("name", name),
                fmt::arg("steers", name < "Ciro" ? "on" : "off"), fmt::arg("steersOn", name == "Bea" ? "on" : "off"),
                fmt::arg("watch", name == "Ana" || name == "Dora" ? watch : ""));
            const std::filesystem::path file = folder.Path() / name;
            std::ofstream(file) << script;
            players.emplace_back("zuraz-drive", std::vector<std::string>{
                                                    "--realtime", "--rooms", rooms, "--save",
                                                    ProjectFolder() / "tests/fixtures/veteran.pimbo", "script", file});
        }
    }

    static Json NextAnswerWith(const ChildProcess& player, const char* member) {
        while (const auto line = player.ReadLine()) {
            const Json answer = ParseJson(*line);
            if (answer.contains("error")) ADD_FAILURE() << *line;
            if (answer.contains(member)) return answer.at(member);
        }
        return {};
    }

    // Where a kart was in each watched frame; when the watch began on the wall clock, and the longest that the player's
    // answers were apart in it. A game that stands still in real time, before its watch or in it, shows its kart
    // standing for the others, however it went in its own frames.
    struct Watch {
        std::vector<Vec3> path;
        std::chrono::steady_clock::time_point start;
        std::chrono::milliseconds longestPause{};
    };

    // The answers to the watch: the first tells that the match is under way.
    static Watch WatchedPositions(const ChildProcess& player) {
        Watch watch;
        if (!NextAnswerWith(player, "value").get<bool>()) ADD_FAILURE() << "The match was not under way";
        auto last = watch.start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kWatchedFrames; ++frame) {
            const Json position = NextAnswerWith(player, "value");
            if (!position.is_array()) break;
            const auto now = std::chrono::steady_clock::now();
            watch.longestPause =
                std::max(watch.longestPause, std::chrono::duration_cast<std::chrono::milliseconds>(now - last));
            last = now;
            watch.path.emplace_back(position.at(0).get<float>(), position.at(1).get<float>(),
                                    position.at(2).get<float>());
        }
        return watch;
    }

    // The longest run of frames in which the kart stood, and the frame where it began.
    static std::string Standstill(const std::vector<Vec3>& path) {
        constexpr float kStanding = 0.01f;
        size_t longest = 0, start = 0;
        for (size_t i = 1, run = 0; i < path.size(); ++i) {
            run = Length(path[i] - path[i - 1]) < kStanding ? run + 1 : 0;
            if (run > longest) std::tie(longest, start) = std::pair(run, i - run);
        }
        return fmt::format("{} frames from frame {}", longest, start);
    }

    // A kart that the stream shows jerkily, or that jumps, moves by much more in some frames than in the ones around.
    // The host's own record tells a stream that lags behind apart from a kart that was held up. Both players are read
    // as they answer, so that the pauses are their own, and the proxy tells whether the server fell silent.
    void ExpectTheHostToMoveSmoothlyForTheLastPlayer(const LossyProxy& proxy) {
        auto hostsWatch = std::async(std::launch::async, WatchedPositions, std::cref(players.front()));
        const Watch shownWatch = WatchedPositions(players.back()), drivenWatch = hostsWatch.get();
        const std::vector<Vec3>&driven = drivenWatch.path, &shown = shownWatch.path;
        ASSERT_EQ(shown.size(), kWatchedFrames);
        // Units per frame: a kart at full speed makes about 0.75, and a wall stops it within a few frames.
        constexpr float kLongestStep = 2, kSharpestChange = 0.4f;
        int jerks = 0;
        for (size_t i = 2; i < shown.size(); ++i) {
            const Vec3 step = shown[i] - shown[i - 1], before = shown[i - 1] - shown[i - 2];
            EXPECT_LT(Length(step), kLongestStep) << "frame " << i;
            jerks += Length(step - before) > kSharpestChange;
        }
        using std::chrono::milliseconds;
        const std::string pauses = fmt::format(
            "the host's watch began {} ms after the last player's; their longest pauses were {} and {} ms, and the "
            "server was silent for {} ms at most",
            std::chrono::duration_cast<milliseconds>(drivenWatch.start - shownWatch.start).count(),
            drivenWatch.longestPause.count(), shownWatch.longestPause.count(), proxy.LongestSilenceOfTarget().count());
        RecordProperty("host_driven_units", fmt::format("{:.0f}", PathLength(driven)));
        RecordProperty("host_shown_units", fmt::format("{:.0f}", PathLength(shown)));
        RecordProperty("jerky_frames", jerks);
        RecordProperty("pauses", pauses);
        ASSERT_GT(PathLength(driven), 100)
            << "The host's kart was held up in its own game: it stood for " << Standstill(driven) << ", and " << pauses;
        EXPECT_GT(PathLength(shown), PathLength(driven) / 2)
            << "The host's driving was not shown: it stood for " << Standstill(shown) << ", and " << pauses;
        EXPECT_LE(jerks, kWatchedFrames / 50);
    }

    // The place, the name and the time of each row.
    void ExpectOneRanking(size_t rows) {
        std::set<Ranking> rankings;
        for (ChildProcess& player : players) {
            Ranking ranking;
            for (const Json& label : NextAnswerWith(player, "texts")) {
                if (Contains(label.at("path").get<std::string>(), "Rank Row")) ranking.push_back(label.at("text"));
            }
            rankings.insert(ranking);
            NextAnswerWith(player, "nothing");
            EXPECT_EQ(player.Wait(), 0);
        }
        ASSERT_THAT(rankings, testing::ElementsAre(testing::SizeIs(3 * rows)));
        const Ranking& ranking = *rankings.begin();
        RecordProperty("ranking", fmt::format("{}", fmt::join(ranking, " ")));
        for (size_t row = 0; row < rows; ++row) EXPECT_EQ(ranking[3 * row], std::to_string(row + 1));
        EXPECT_GT(ranking.back(), "00:05");
    }

    TemporaryFolder folder;
    Server::ServerProcess server{folder.Path()};
    std::deque<ChildProcess> players;
};

TEST_F(ArenaJourney, FourPlayersOnABadNetworkSeeTheSameRanking) {
    const LossyProxy proxy(Server::Endpoint::Parse(server.Rooms())->port, std::chrono::milliseconds(100), 0.05);
    StartPlayers(Server::Endpoint{.port = proxy.Port()}.ToString(), true);
    ExpectTheHostToMoveSmoothlyForTheLastPlayer(proxy);
    ExpectOneRanking(4);
}

TEST_F(ArenaJourney, TheMatchOutlivesItsMaster) {
    StartPlayers(server.Rooms());
    for (const ChildProcess& player : players) ASSERT_FALSE(NextAnswerWith(player, "value").is_null());
    players.pop_front();
    ExpectOneRanking(3);
}

TEST(ArenaAlone, LeavesNothingBehindForTheNextRace) {
    const int errorsBefore = Log::ErrorCount();
    Driver driver({.save = ProjectFolder() / "tests/fixtures/veteran.pimbo"});
    Script script(driver);
    script.scriptFolder = ProjectFolder() / "tests/journeys";
    std::istringstream lines(R"(
include steps/Menu.drive
press OpenArena
press Connect
until control QuickMatch 3600
wait 1
key Return press
press Ready 3600
until control StartMatch 3600
wait 1
key Return press
until text 1/1 3600
autopilot on
wait 30
press PauseButton
press Quit
until control QuickMatch 3600
press Header/Back
include steps/Menu.drive
press OpenQuickRace
press ChooseSingleRace
press PickRio
press RaceNow
until text 2/3 120
)");
    script.Run(lines);
    EXPECT_EQ(Services::Rooms().State(), Services::ClientState::Disconnected);
    EXPECT_FALSE(FindObject("Room Controller"));
    // The autopilot may be keeping a shield for the lead.
    const KartPowerupUsage& items = *BaseKart::PlayerKart()->PowerupUsage();
    EXPECT_TRUE(items.ItemsUsed() > 0 || items.PowerupPrefab());
    EXPECT_GT(RaceManager::Current()->RaceStats().coins, 0);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}

}  // namespace
}  // namespace ZurazUdez::Drive
