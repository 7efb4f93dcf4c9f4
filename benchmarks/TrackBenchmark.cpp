// What a track costs to make: its course as the scene loads, and its land and props at the first drawn frame.
#include <benchmark/benchmark.h>

#include "engine/core/Files.h"
#include "engine/scene/Runtime.h"
#include "race/track/TracksInfo.h"
#include "race/track/scenery/Scenery.h"

using namespace ZurazUdez;

namespace {

// Each turn is a fresh run, so that nothing is loaded already.
template <class Work>
void OnLongestLayout(benchmark::State& state, Work work) {
    const auto track = static_cast<ETracks>(state.range(0));
    state.SetLabel(std::string(EnumName(track)));
    const TemporaryFolder dataFolder;
    for (auto _ : state) {
        Runtime runtime(dataFolder.Path());
        work(runtime, TracksInfo::GetTrackScene(track, ETrackVariation::Variation4));
    }
}

void BuildCourse(benchmark::State& state) {
    OnLongestLayout(state, [](Runtime& runtime, const std::string& scene) {
        Instantiate(TrackLayout::CourseOfScene(scene));
        runtime.RunFrame();
    });
}

void BuildScenery(benchmark::State& state) {
    OnLongestLayout(state, [](Runtime&, const std::string& scene) {
        const TrackLayout layout = TrackLayout::OfScene(scene);
        benchmark::DoNotOptimize(BuildSurroundings(Road(layout), *layout.theme, layout.Seed()));
    });
}

BENCHMARK(BuildCourse)->DenseRange(0, EnumCount<ETracks>() - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildScenery)->DenseRange(0, EnumCount<ETracks>() - 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
