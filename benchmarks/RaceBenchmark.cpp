// How fast a full field races when nothing is drawn. For the cost of drawing, run `zuraz-drive race --draw`.
#include <benchmark/benchmark.h>

#include "drive/Race.h"

using namespace ZurazUdez;

namespace {

void WholeRace(benchmark::State& state) {
    const auto track = static_cast<ETracks>(state.range(0));
    state.SetLabel(std::string(EnumName(track)));
    Log::SetThreshold(Log::Level::Error);
    double gameSeconds = 0;
    for (auto _ : state) {
        Drive::Driver driver({});
        gameSeconds += Drive::RunRace(driver, {track, ETrackVariation::Variation4})["game_seconds"].get<double>();
    }
    state.counters["game_seconds"] = {gameSeconds, benchmark::Counter::kIsRate};
}

BENCHMARK(WholeRace)->DenseRange(0, EnumCount<ETracks>() - 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
