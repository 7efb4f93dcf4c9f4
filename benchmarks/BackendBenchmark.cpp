// zuraz-server under load: 100,000 players stored, each with a save and scores, and 64 connections kept busy.
// The server runs as a process of its own, so that its memory can be told from the clients'.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>

#include "engine/core/Files.h"
#include "server/ServerProcess.h"
#include "server/backend/Backend.h"
#include "server/backend/store/Saves.h"
#include "server/backend/store/Schema.h"
#include "server/backend/store/Scores.h"

namespace Server {
namespace {

using Clock = std::chrono::steady_clock;

// The stored scores, the saves and the random choice of token all range over this many players, so
// index i below it is valid in the tokens that Populate returns.
constexpr int kPlayers = 100'000;
constexpr int kConnections = 64;
// How long each connection keeps sending. The clock is checked before a request and not during
// one, so a run ends a little later, when the last answers are in.
constexpr std::chrono::seconds kDuration{4};
// An advanced player's save is uploaded; the stored ones are small, only to spare the disk.
constexpr size_t kUploadBytes = 24 * 1024;
constexpr size_t kStoredBytes = 1024;

// Answers every player's token.
std::vector<std::string> Populate(const std::filesystem::path& folder) {
    // A local database, destroyed when Populate returns and so before World starts the server on
    // the same folder.
    Database database = OpenDatabase(folder);
    Database::Transaction transaction(database);
    // Left at its default seed, so that every run stores the same scores.
    std::minstd_rand random;
    std::vector<std::string> tokens;
    for (int i = 0; i < kPlayers; ++i) {
        const Player player = Accounts::Register(database);
        tokens.push_back(Accounts::IssueToken(database, player));
        Accounts::Rename(database, player, "player" + std::to_string(i));
        Saves::Store(database, player, std::string(kStoredBytes, 's'));
        Scores::AddArcadePoints(database, player, Week::Current(), static_cast<int>(random() % 5'000));
        // Times fall between 100,000 and 159,999, and the arcade points above between 0 and 4,999.
        Scores::AddChampionshipTime(database, player, Week::Current(), Scores::WeekendDay::Saturday,
                                    static_cast<int>(100'000 + random() % 60'000));
    }
    transaction.Commit();
    return tokens;
}

// The order of the members matters: the folder must exist before Populate fills it, and the server
// starts only on the filled folder. Destruction runs the other way, so the server goes before its
// folder does.
struct World {
    Engine::TemporaryFolder folder;
    std::vector<std::string> tokens = Populate(folder.Path());
    // All its connections come from loopback, which is held to the cap per address as any other address is.
    ServerProcess server{folder.Path(), {"--clients-per-address", "1024"}};
};

// Built on the first call and then shared by all the Load cases, so a run filtered to StartAndStop
// never pays for the players. Load calls it before its timed loop.
const World& TheWorld() {
    static World world;
    return world;
}

// Reads the peak resident memory, which Linux gives in kB: stod skips the blanks after the label
// and stops at the unit, so 204800 kB becomes 200. The peak counts from the start of the process,
// so a later case reports at least what an earlier one did. The process must still be running.
double PeakMegabytes(pid_t process) {
    const std::string status = *Engine::ReadFile("/proc/" + std::to_string(process) + "/status");
    constexpr std::string_view kLabel = "VmHWM:";
    return std::stod(status.substr(status.find(kLabel) + kLabel.size())) / 1024;
}

void Load(benchmark::State& state, httplib::Result (*send)(httplib::Client&)) {
    const World& world = TheWorld();
    std::mutex mutex;
    std::vector<double> milliseconds;
    int failures = 0;
    const auto keepBusy = [&](int connection) {
        // httplib wants scheme, host and port with nothing after them, so the URL's last character
        // is cut off.
        httplib::Client client(world.server.Url().substr(0, world.server.Url().size() - 1));
        client.set_keep_alive(true);
        // Otherwise Nagle's algorithm could hold back small writes, and the wait would be counted
        // as the server's.
        client.set_tcp_nodelay(true);
        // Each connection draws its own sequence of players. The 1 is added because this generator
        // turns a seed of 0 into 1, which would give the first two connections the same sequence.
        std::minstd_rand random(connection + 1);
        for (const auto end = Clock::now() + kDuration; Clock::now() < end;) {
            client.set_bearer_token_auth(world.tokens[random() % kPlayers]);
            const auto start = Clock::now();
            const httplib::Result result = send(client);
            const std::chrono::duration<double, std::milli> taken = Clock::now() - start;
            // Taken only after the time has been measured, so that waiting for other threads does
            // not count as latency.
            const std::lock_guard lock(mutex);
            milliseconds.push_back(taken.count());
            // A request without any response is tested first, as it has no status to read.
            // Failures stay among the latencies and the items.
            failures += !result || result->status != 200;
        }
    };
    for (auto _ : state) {
        // The threads join when this vector is destroyed at the end of the iteration. The
        // iteration therefore lasts until the last answer, and the results can be read below
        // without the lock.
        std::vector<std::jthread> threads;
        for (int connection = 0; connection < kConnections; ++connection) threads.emplace_back(keepBusy, connection);
    }

    std::ranges::sort(milliseconds);
    state.SetItemsProcessed(std::ssize(milliseconds));
    state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
    // With 1,000 samples this is index 990. The index stays below the size for any list that is
    // not empty.
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["failures"] = failures;
    state.counters["server_MB"] = PeakMegabytes(world.server.Pid());
}

httplib::Result UploadSave(httplib::Client& client) {
    // Built once, on the first upload, and then only read, so all the threads can share it.
    static const httplib::MultipartFormDataItems form{
        {"file", std::string(kUploadBytes, 'u'), "gamesave.pimbo", "application/octet-stream"}};
    return client.Post("/api/save-data", {}, form, "boundary");
}

httplib::Result ReadLeaderboard(httplib::Client& client) {
    return client.Post("/api/get-wsc-leaderboard",
                       httplib::Params{{"wsc_id", Week::Current().Id(Competition::Championship)}});
}

httplib::Result ReadRank(httplib::Client& client) {
    return client.Post("/api/get-wsc-data", httplib::Params{{"wsc_id", Week::Current().Id(Competition::Championship)}});
}

// What embedding the backend adds to each run of the game.
void StartAndStop(benchmark::State& state) {
    const Engine::TemporaryFolder folder;
    // The temporary is destroyed within the statement, so each iteration times both start and
    // stop. The folder is shared, so only the first start finds it empty.
    for (auto _ : state) Backend({.dataFolder = folder.Path()});
}

BENCHMARK(StartAndStop)->UseRealTime()->Unit(benchmark::kMillisecond);
// One iteration, because Load sets its own duration. Real time, because the requests are made on
// other threads, whose work this thread's processor time leaves out.
BENCHMARK_CAPTURE(Load, Leaderboards, ReadLeaderboard)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Load, Ranks, ReadRank)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Load, Uploads, UploadSave)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Server

BENCHMARK_MAIN();
