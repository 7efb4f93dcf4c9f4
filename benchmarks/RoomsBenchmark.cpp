// The room relay under load: 50 rooms of eight, each player streaming a kart 20 times a second. The server runs as a
// process of its own, so that its share of a core can be told from the players'. A latency runs from just before a
// player sends to just after another has received, and so includes the players' own work.
#include <benchmark/benchmark.h>

#include <thread>

#include "engine/core/Files.h"
#include "protocol/Link.h"
#include "server/Endpoint.h"
#include "server/ServerProcess.h"

namespace {

using namespace Protocol;

constexpr int kRooms = 50, kPlayers = kRooms * kMaxPlayers;
constexpr int kCrowds = 2;
constexpr double kSecondsPerSample = 0.05, kSeconds = 5;
constexpr size_t kKartValues = 32;

// Some of the rooms, played through one socket.
class Crowd {
public:
    Crowd(Address server, int firstRoom) {
        for (int i = 0; i < kPlayers / kCrowds; ++i) {
            const PeerId peer = peers.emplace_back(link.Connect(server));
            Await<Welcome>(peer);
            const std::string room = std::to_string(firstRoom + i / kMaxPlayers);
            Send(peer, i % kMaxPlayers == 0 ? Message(CreateRoom{{}, room}) : JoinRoom{{}, room});
            Await<Joined>(peer);
            Send(peer, Spawn{KartOf(i), std::string(kKartTemplate), {}, {int32_t{KartOf(i).owner}}});
        }
    }

    void Play(double start) {
        const auto microseconds = [&] { return static_cast<uint32_t>((SteadySeconds() - start) * 1e6); };
        const int players = static_cast<int>(peers.size());
        for (int sent = 0; SteadySeconds() < start + kSeconds; link.Wait(std::chrono::milliseconds(1))) {
            for (; sent < (SteadySeconds() - start) / kSecondsPerSample * players; ++sent) {
                // A stride that keeps the players of a room from sending together.
                const int i = sent * 37 % players;
                Send(peers[i], Stream{KartOf(i), microseconds(), {}, std::vector<float>(kKartValues)});
            }
            while (const auto event = link.Next()) {
                const auto message = Decode(event->packet);
                if (const Stream* sample = message ? std::get_if<Stream>(&*message) : nullptr) {
                    milliseconds.push_back((microseconds() - sample->frame) / 1e3);
                }
            }
        }
    }

    std::vector<double> milliseconds;

private:
    static ViewId KartOf(int player) { return {static_cast<Actor>(player % kMaxPlayers + 1), 1}; }

    void Send(PeerId peer, const Message& message) { link.Send({&peer, 1}, Encode(message), DeliveryOf(message)); }

    template <class Wanted>
    void Await(PeerId peer) {
        for (;; link.Wait(std::chrono::milliseconds(1))) {
            while (const auto event = link.Next()) {
                if (event->kind == LinkEvent::Kind::Disconnected) throw std::runtime_error("A player was disconnected");
                const auto message = event->peer == peer ? Decode(event->packet) : std::nullopt;
                if (message && std::holds_alternative<Wanted>(*message)) return;
            }
        }
    }

    Link link{kPlayers / kCrowds};
    std::vector<PeerId> peers;
};

double ProcessorSeconds(pid_t process) {
    clockid_t clock{};
    timespec time{};
    clock_getcpuclockid(process, &clock);
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void FullRooms(benchmark::State& state) {
    const Engine::TemporaryFolder folder;
    // All its players come from loopback, which is held to the cap per address as any other address is.
    const Server::ServerProcess server(folder.Path(), {"--clients-per-address", "1024"});
    const auto endpoint = *Server::Endpoint::Parse(server.Rooms());
    std::deque<Crowd> crowds;
    for (int i = 0; i < kCrowds; ++i) {
        crowds.emplace_back(*Address::Resolve(endpoint.host, endpoint.port), i * kRooms / kCrowds);
    }

    const double busyBefore = ProcessorSeconds(server.Pid());
    for ([[maybe_unused]] auto _ : state) {
        std::vector<std::jthread> threads;
        for (Crowd& crowd : crowds) threads.emplace_back(&Crowd::Play, &crowd, SteadySeconds());
    }
    state.counters["share_of_a_core"] = (ProcessorSeconds(server.Pid()) - busyBefore) / kSeconds;

    std::vector<double> all;
    for (const Crowd& crowd : crowds) all.insert(all.end(), crowd.milliseconds.begin(), crowd.milliseconds.end());
    std::ranges::sort(all);
    state.counters["delivered"] =
        static_cast<double>(all.size()) / (kPlayers * (kMaxPlayers - 1) * kSeconds / kSecondsPerSample);
    state.counters["p50_ms"] = all.at(all.size() / 2);
    state.counters["p99_ms"] = all.at(all.size() * 99 / 100);
}

BENCHMARK(FullRooms)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
